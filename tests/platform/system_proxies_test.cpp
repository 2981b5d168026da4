#include "platform/desktop/network_module/system_proxies.h"
#include "support/environment.h"
#include "support/qt.h"

namespace kavanti {
namespace {

TEST(SystemProxies, NameTheProxyThatTheEnvironmentGivesInCurlsWordsAndNoneForThisMachine)
{
    struct Case {
        QByteArray http;    // http_proxy
        QByteArray https;   // https_proxy
        QByteArray passing; // no_proxy
        const char* address;
        QByteArray proxy;
    };
    const QByteArray credentials = "http://ola:p%40ss@10.0.0.1:3128";
    const std::vector<Case> cases{
        {"", "", "", "http://roster.example/roster.php", ""},
        {credentials, "", "", "http://roster.example/roster.php", credentials},
        {credentials, "", "", "https://roster.example/roster.php", credentials},
        {"http://plain.example:8080", "http://secure.example:8443", "", "https://roster.example/",
         "http://secure.example:8443"},
        {"http://plain.example:8080", "http://secure.example:8443", "", "http://roster.example/",
         "http://plain.example:8080"},
        {credentials, "", "roster.example", "http://roster.example/roster.php", ""},
        {"socks5://relay.example:1080", "", "", "http://roster.example/",
         "socks5h://relay.example:1080"},
        {"socks://relay.example:1080", "", "", "http://roster.example/",
         "socks5h://relay.example:1080"},
        // Neither a kind that curl is given nor a proxy at all: straight to the server.
        {"ftp://files.example:21", "", "", "http://roster.example/", ""},
        {"relay.example:3128", "", "", "http://roster.example/", ""},
        // This machine is never reached through a proxy, whatever is named.
        {credentials, "", "", "http://127.0.0.1:8000/roster.php", ""},
        {credentials, "", "", "http://127.9.9.9/", ""},
        {credentials, "", "", "https://localhost/", ""},
        {credentials, "", "", "http://localhost.localdomain/", ""},
        {credentials, "", "", "http://[::1]:8000/", ""},
        {credentials, "", "", "http://[::ffff:127.0.0.1]/", ""},
        {credentials, "", "", "http://128.0.0.1/", credentials},
        {credentials, "", "", "http://localhostess.example/", credentials},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.http + " " + c.https + " " + c.passing + " " + c.address);
        const Setting http("http_proxy", c.http);
        const Setting https("https_proxy", c.https);
        const Setting passing("no_proxy", c.passing);
        const SystemProxies proxies;
        EXPECT_EQ(proxies.proxyFor(QUrl(c.address)), std::optional(c.proxy));
    }
}

} // namespace
} // namespace kavanti
