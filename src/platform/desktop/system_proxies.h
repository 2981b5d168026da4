#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>
#include <proxy.h>

namespace kavanti {

/// The proxy that the desktop's settings or the environment name for an address, as libproxy
/// finds it. The library is loaded when the first of these is made, which is on the network's
/// thread at its first request. Asking it directly rather than through Qt Network keeps Qt
/// Network and the libraries it brings out of the app: they took some 1 MB from the first screen
/// on. Used on one thread only.
class SystemProxies {
public:
    SystemProxies();
    SystemProxies(const SystemProxies&) = delete;
    SystemProxies& operator=(const SystemProxies&) = delete;
    ~SystemProxies();

    /// The proxy for `address`, in curl's words; "" to go direct, as this machine's own addresses
    /// always do. None where libproxy can't be had, so that curl reads the environment itself.
    [[nodiscard]] std::optional<QByteArray> proxyFor(const QUrl& address) const;

private:
    pxProxyFactory* factory_ = nullptr;
};

} // namespace kavanti
