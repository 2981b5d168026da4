#pragma once

#include "platform/desktop/network_module/proxy_lookups.h"
#include "platform/desktop/transfers.h"

#include <condition_variable>
#include <curl/curl.h>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kavanti {

/// Why a libcurl of `version` can't be used, where it is older than the options set here.
std::optional<QByteArray> refusalOf(const curl_version_info_data& version);

/// The steps of making transfers that can fail, each libcurl's own call or the system's but
/// where a test makes it fail.
struct Making {
    std::function<CURLM*()> multi = curl_multi_init;
    std::function<CURL*()> easy = curl_easy_init;
    std::function<CURLMcode(CURLM*, CURL*)> add = curl_multi_add_handle;
    std::function<CURLMcode(CURLM*, int timeout)> poll = [](CURLM* multi, int timeout) {
        return curl_multi_poll(multi, nullptr, 0, timeout, nullptr);
    };
    StartThread thread = [](std::function<void()> run) { return std::thread(std::move(run)); };
};

struct Transfer;

/// HTTP/1.1 through libcurl, on a thread of its own. Each request has a connection of its own,
/// which its limit closes. Nothing of a reply is read after its head, and the head may take only
/// so many bytes, whatever the server sends. The system's proxy for each address is looked up
/// within the request's limit on a thread that nobody waits for.
class CurlTransfers final : public Transfers {
public:
    /// Null, with why in `refusal`, where libcurl is too old or the transfers can't be set up.
    static std::unique_ptr<CurlTransfers> start(Sending sending, QByteArray& refusal,
                                                Making making = {});

    ~CurlTransfers() override;

    void add(Request request) override;

private:
    CurlTransfers(Sending sending, Making making, CURLM* multi);

    /// On the network thread, until the destructor says to stop.
    void run();
    /// Runs the transfers until told to stop, or until libcurl fails to wait for them.
    void serve();
    /// Tells every request that comes unanswered, until told to stop.
    void refuseUntilStopped();
    /// Starts `transfer` through `proxy`, for what is left of its limit.
    void begin(std::unique_ptr<Transfer> transfer, const std::optional<QByteArray>& proxy);
    /// Gives up the requests whose limit passed while their proxy was looked up; the time until
    /// the next such limit passes.
    std::chrono::milliseconds dropOverdue();
    /// Tells every request under way that it went unanswered.
    void finishAll();

    Sending sending_;
    Making making_;
    CURLM* multi_;
    std::unique_ptr<ProxyLookups> lookups_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable refusing_;
    std::vector<std::unique_ptr<Transfer>> arrived_;                         // under the mutex
    std::vector<std::pair<std::uint64_t, std::optional<QByteArray>>> found_; // under the mutex
    bool stopping_ = false;                                                  // under the mutex

    // On the network thread.
    std::uint64_t asked_ = 0;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> lookingUp_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

} // namespace kavanti
