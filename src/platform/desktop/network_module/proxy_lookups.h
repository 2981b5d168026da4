#pragma once

#include <QByteArray>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace kavanti {

/// Starts a thread, or throws std::system_error where none can be had.
using StartThread = std::function<std::thread(std::function<void()> run)>;

/// Makes a write on a connection that the other end has closed give an error on this thread, not
/// SIGPIPE, which would end the app.
void blockBrokenPipes();

/// Finds the system's proxy for each address asked about, in turn, on a thread of its own: a
/// lookup may wait on a server that the settings name (a proxy list's, say) for as long as that
/// server takes. Nobody waits for that thread, not even this object's end: a lookup still under
/// way then finishes unheard, or ends with the process.
class ProxyLookups {
public:
    /// As `SystemProxies::proxyFor` answers. Called on the lookup thread, never after this ends.
    using Found = std::function<void(std::uint64_t asked, std::optional<QByteArray> proxy)>;

    ProxyLookups(Found found, const StartThread& start);
    ProxyLookups(const ProxyLookups&) = delete;
    ProxyLookups& operator=(const ProxyLookups&) = delete;
    ~ProxyLookups();

    /// From any thread.
    void ask(std::uint64_t asked, const QUrl& address);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace kavanti
