#include "platform/desktop/system_proxies.h"

#include "platform/desktop/late_library.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>

namespace kavanti {
namespace {

struct ProxyLibrary {
    decltype(&px_proxy_factory_new) factoryNew;
    decltype(&px_proxy_factory_get_proxies) getProxies;
    decltype(&px_proxy_factory_free_proxies) freeProxies;
    decltype(&px_proxy_factory_free) factoryFree;
};

std::optional<ProxyLibrary> load()
{
    LateLibrary library("libproxy.so.1");
    ProxyLibrary proxy{};
    library.find(proxy.factoryNew, "px_proxy_factory_new");
    library.find(proxy.getProxies, "px_proxy_factory_get_proxies");
    library.find(proxy.freeProxies, "px_proxy_factory_free_proxies");
    library.find(proxy.factoryFree, "px_proxy_factory_free");
    if (!library.complete())
        return std::nullopt;
    return proxy;
}

/// The library the first time it is asked for, on any thread; the same from then on, or null.
const ProxyLibrary* proxyLibrary()
{
    static const std::optional<ProxyLibrary> library = load();
    return library ? &*library : nullptr;
}

/// localhost, a name beneath it, or a loopback address of either family.
bool isThisMachine(const QString& host)
{
    if (host == "localhost" || host.startsWith("localhost."))
        return true;
    const QByteArray name = host.toLatin1();
    std::array<unsigned char, sizeof(in6_addr)> address{};
    if (inet_pton(AF_INET, name.constData(), address.data()) == 1)
        return address[0] == 127;
    if (inet_pton(AF_INET6, name.constData(), address.data()) != 1)
        return false;
    const std::array<unsigned char, 16> loopback{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::array<unsigned char, 12> mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return address == loopback ||
           (std::equal(mapped.begin(), mapped.end(), address.begin()) && address[12] == 127);
}

/// One of libproxy's answers in curl's words: "" for a direct connection, none for a kind of
/// proxy that curl is not given.
std::optional<QByteArray> inCurlsWords(const QUrl& proxy)
{
    QUrl named;
    if (proxy.scheme() == "direct")
        return "";
    if (proxy.scheme() == "http")
        named.setScheme("http");
    else if (proxy.scheme() == "socks" || proxy.scheme() == "socks5")
        named.setScheme("socks5h"); // the proxy looks the name up
    else
        return std::nullopt;
    named.setHost(proxy.host(QUrl::EncodeUnicode));
    named.setPort(proxy.port());
    named.setUserName(proxy.userName(QUrl::FullyDecoded));
    named.setPassword(proxy.password(QUrl::FullyDecoded));
    return named.toEncoded();
}

} // namespace

SystemProxies::SystemProxies()
{
    if (const ProxyLibrary* library = proxyLibrary())
        factory_ = library->factoryNew();
}

SystemProxies::~SystemProxies()
{
    if (factory_)
        proxyLibrary()->factoryFree(factory_);
}

std::optional<QByteArray> SystemProxies::proxyFor(const QUrl& address) const
{
    if (isThisMachine(address.host()))
        return "";
    if (!factory_)
        return std::nullopt;
    const ProxyLibrary& library = *proxyLibrary();
    char** const proxies = library.getProxies(factory_, address.toEncoded().constData());
    QByteArray chosen; // direct, where no proxy that curl can use is named
    for (char** proxy = proxies; proxy && *proxy; ++proxy) {
        if (const auto named = inCurlsWords(QUrl(QString::fromUtf8(*proxy)))) {
            chosen = *named;
            break;
        }
    }
    if (proxies)
        library.freeProxies(proxies);
    return chosen;
}

} // namespace kavanti
