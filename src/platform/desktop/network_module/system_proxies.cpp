/*
 * Chooses the proxy for an address by asking libproxy and putting its answer in a form that curl
 * takes. This machine's own addresses are settled before libproxy is asked; for others, the first
 * usable answer in libproxy's order wins. One factory serves every lookup and is freed with the
 * object.
 */
#include "platform/desktop/network_module/system_proxies.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>

namespace kavanti {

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

namespace {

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
    // Decoded here and encoded again by toEncoded, so a password given as "a%40b" is set as "a@b"
    // and its "@" can't be taken for the host's separator.
    named.setUserName(proxy.userName(QUrl::FullyDecoded));
    named.setPassword(proxy.password(QUrl::FullyDecoded));
    return named.toEncoded();
}

} // namespace

SystemProxies::SystemProxies() = default;

SystemProxies::~SystemProxies()
{
    if (factory_)
        px_proxy_factory_free(factory_);
}

std::optional<QByteArray> SystemProxies::proxyFor(const QUrl& address) const
{
    if (isThisMachine(address.host()))
        return "";
    if (!factory_)
        return std::nullopt;
    char** const proxies = px_proxy_factory_get_proxies(factory_, address.toEncoded().constData());
    QByteArray chosen; // direct, where no proxy that curl can use is named
    for (char** proxy = proxies; proxy && *proxy; ++proxy) {
        if (const auto named = inCurlsWords(QUrl(QString::fromUtf8(*proxy)))) {
            chosen = *named;
            break;
        }
    }
    if (proxies)
        px_proxy_factory_free_proxies(proxies);
    return chosen;
}

} // namespace kavanti
