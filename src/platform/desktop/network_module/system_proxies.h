#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>
#include <proxy.h>

namespace kavanti {

/// localhost, a name beneath it, or a loopback address of either family: never reached through a
/// proxy.
bool isThisMachine(const QString& host);

/// The proxy that the desktop's settings or the environment name for an address, as libproxy
/// finds it. A lookup may wait on a server that the settings name, for as long as that server
/// takes. Used on one thread only.
class SystemProxies {
public:
    SystemProxies();
    SystemProxies(const SystemProxies&) = delete;
    SystemProxies& operator=(const SystemProxies&) = delete;
    ~SystemProxies();

    /// The proxy for `address`, in curl's words; "" to go direct, as this machine's own addresses
    /// always do. None where libproxy could not be set up, so that curl reads the environment
    /// itself.
    [[nodiscard]] std::optional<QByteArray> proxyFor(const QUrl& address) const;

private:
    pxProxyFactory* factory_ = px_proxy_factory_new();
};

} // namespace kavanti
