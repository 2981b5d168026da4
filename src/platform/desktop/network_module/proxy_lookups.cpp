#include "platform/desktop/network_module/proxy_lookups.h"

#include "platform/desktop/network_module/system_proxies.h"

#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <pthread.h>

namespace kavanti {

void blockBrokenPipes()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

/// What the lookup thread shares with the object that asks, and keeps for as long as it runs.
struct ProxyLookups::Shared {
    std::mutex mutex;
    std::condition_variable asked;
    std::deque<std::pair<std::uint64_t, QUrl>> waiting; // under the mutex
    Found found;                                        // under the mutex; empty once nobody hears

    void run()
    {
        // Such as a proxy list's server that closes its connection.
        blockBrokenPipes();

        const SystemProxies proxies;
        std::unique_lock locked(mutex);
        for (;;) {
            asked.wait(locked, [this] { return !waiting.empty() || !found; });
            if (!found)
                return;
            const auto [number, address] = waiting.front();
            waiting.pop_front();
            locked.unlock();
            std::optional<QByteArray> proxy = proxies.proxyFor(address);
            locked.lock();
            if (found)
                found(number, std::move(proxy));
        }
    }
};

ProxyLookups::ProxyLookups(Found found, const StartThread& start)
    : shared_(std::make_shared<Shared>())
{
    shared_->found = std::move(found);
    start([shared = shared_] { shared->run(); }).detach();
}

ProxyLookups::~ProxyLookups()
{
    const std::scoped_lock locked(shared_->mutex);
    shared_->found = nullptr;
    shared_->asked.notify_one();
}

void ProxyLookups::ask(std::uint64_t asked, const QUrl& address)
{
    const std::scoped_lock locked(shared_->mutex);
    shared_->waiting.emplace_back(asked, address);
    shared_->asked.notify_one();
}

} // namespace kavanti
