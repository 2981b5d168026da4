#include "platform/desktop/http_network.h"

#include "platform/desktop/curl_library.h"
#include "platform/desktop/system_proxies.h"

#include <csignal>
#include <map>
#include <mutex>
#include <pthread.h>
#include <string_view>

namespace kavanti {
namespace {

/// Only the transfers use it, and they are made once it is loaded.
const CurlLibrary& curl()
{
    return *CurlLibrary::loaded();
}

/// What a reply's head may take, its status line and all its lines together: far more than any
/// real server sends. A single line is held to CURL_MAX_HTTP_HEADER by curl itself, as it grows.
constexpr size_t headLimit = size_t{64} * 1024;

/// One request on a connection of its own.
struct Transfer {
    Transfer(const QUrl& address, std::chrono::milliseconds limit) : address(address), limit(limit)
    {
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl().easyCleanup(easy);
        curl().slistFreeAll(headers);
    }

    QUrl address;
    std::chrono::milliseconds limit;
    std::optional<QByteArray> body;          // a post's; a probe asks for the head alone
    std::function<void(bool answered)> done; // called on the network thread, if set
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    size_t headBytes = 0;
    bool answered = false; // a whole head with a final status has come
};

/// Reads a reply's head a line at a time, and stops the transfer at its end: the rest is not
/// ours to read. A head larger than `headLimit` stops it unanswered.
size_t readHead(char* bytes, size_t size, size_t count, void* transferAsked)
{
    auto& transfer = *static_cast<Transfer*>(transferAsked);
    const size_t length = size * count;
    transfer.headBytes += length;
    if (transfer.headBytes > headLimit)
        return 0;
    const std::string_view line(bytes, length);
    if (line != "\r\n" && line != "\n")
        return length;
    long status = 0;
    curl().easyGetinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return length; // an interim answer: the real one follows
    transfer.answered = true;
    return 0;
}

size_t refuseBody(char* /*bytes*/, size_t /*size*/, size_t /*count*/, void* /*transfer*/)
{
    return 0;
}

void prepare(Transfer& transfer, const QByteArray& trusted, const SystemProxies& proxies)
{
    CURL* easy = transfer.easy = curl().easyInit();
    curl().easySetopt(easy, CURLOPT_URL, transfer.address.toEncoded().constData());
    curl().easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easySetopt(easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl().easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.limit.count()));
    // No connection is kept, and none is taken from an earlier request: a request that curl
    // finds it sent on a connection already dead would be sent again.
    curl().easySetopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl().easySetopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl().easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name still being looked up when the app quits is left to its own thread.
    curl().easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The proxy that the system names; "" for none, which also keeps curl from looking for one
    // itself. Only where the system can't be asked does curl read the environment.
    if (const auto proxy = proxies.proxyFor(transfer.address))
        curl().easySetopt(easy, CURLOPT_PROXY, proxy->constData());
    curl().easySetopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L); // a proxy's tunnel is no answer
    curl().easySetopt(easy, CURLOPT_HEADERFUNCTION, readHead);
    curl().easySetopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl().easySetopt(easy, CURLOPT_WRITEFUNCTION, refuseBody);
    if (!trusted.isEmpty()) {
        curl_blob certificates{.data = const_cast<char*>(trusted.constData()),
                               .len = static_cast<size_t>(trusted.size()),
                               .flags = CURL_BLOB_COPY};
        curl().easySetopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
        curl().easySetopt(easy, CURLOPT_CAINFO, nullptr);
        curl().easySetopt(easy, CURLOPT_CAPATH, nullptr);
    }

    // No Accept-Encoding: nothing is read that would need decoding. No Expect either: the
    // body goes at once, never on a sign from the server.
    curl().easySetopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    for (const char* header : {"Accept:", "Accept-Language: en-US,*", "Expect:"})
        transfer.headers = curl().slistAppend(transfer.headers, header);
    if (transfer.body) {
        transfer.headers =
            curl().slistAppend(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
        curl().easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{transfer.body->size()});
        curl().easySetopt(easy, CURLOPT_POSTFIELDS, transfer.body->constData());
    } else {
        curl().easySetopt(easy, CURLOPT_NOBODY, 1L);
    }
    curl().easySetopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

} // namespace

/// The transfers under way, which the network thread runs until it is told to stop.
class HttpNetwork::Transfers {
public:
    explicit Transfers(QByteArray trusted) : trusted_(std::move(trusted)) {}
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    ~Transfers()
    {
        for (const auto& [easy, transfer] : running_)
            curl().multiRemoveHandle(multi_, easy);
        running_.clear();
        curl().multiCleanup(multi_);
    }

    /// From any thread.
    void add(std::unique_ptr<Transfer> transfer)
    {
        const std::scoped_lock locked(mutex_);
        arrived_.push_back(std::move(transfer));
        curl().multiWakeup(multi_);
    }

    void stop()
    {
        const std::scoped_lock locked(mutex_);
        stopping_ = true;
        curl().multiWakeup(multi_);
    }

    /// On the network thread, until `stop`.
    void run()
    {
        // A write on a connection that the server has closed gives an error, not SIGPIPE.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        const SystemProxies proxies;
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> arrived;
            {
                const std::scoped_lock locked(mutex_);
                if (stopping_)
                    return;
                std::swap(arrived, arrived_);
            }
            for (auto& transfer : arrived) {
                prepare(*transfer, trusted_, proxies);
                curl().multiAddHandle(multi_, transfer->easy);
                running_.emplace(transfer->easy, std::move(transfer));
            }

            int active = 0;
            curl().multiPerform(multi_, &active);
            int left = 0;
            while (const CURLMsg* message = curl().multiInfoRead(multi_, &left)) {
                if (message->msg != CURLMSG_DONE)
                    continue;
                CURL* easy = message->easy_handle;
                curl().multiRemoveHandle(multi_, easy);
                const auto finished = running_.extract(easy);
                if (finished.mapped()->done)
                    finished.mapped()->done(finished.mapped()->answered);
            }
            // curl wakes earlier for a transfer of its own that falls due.
            curl().multiPoll(multi_, nullptr, 0, 60'000, nullptr);
        }
    }

private:
    QByteArray trusted_;
    CURLM* multi_ = curl().multiInit();
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> arrived_; // under the mutex
    bool stopping_ = false;                          // under the mutex
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
};

HttpNetwork::HttpNetwork(HttpLimits limits, QByteArray trusted)
    : limits_(limits), trusted_(std::move(trusted))
{
}

HttpNetwork::~HttpNetwork()
{
    if (transfers_) {
        transfers_->stop();
        thread_.join();
    }
}

HttpNetwork::Transfers* HttpNetwork::transfers()
{
    if (!transfers_ && CurlLibrary::loaded()) {
        transfers_ = std::make_unique<Transfers>(trusted_);
        thread_ = std::thread([this] { transfers_->run(); });
    }
    return transfers_.get();
}

Subscription HttpNetwork::probe(const QUrl& address, Report report)
{
    const auto listener = std::make_shared<Report>(std::move(report));
    const auto tell = [this, weak = std::weak_ptr(listener)](bool answered) {
        // Always later, also when it is told on the asking thread itself.
        QMetaObject::invokeMethod(
            &asker_,
            [weak, answered] {
                if (const auto stillListening = weak.lock())
                    (*stillListening)(answered);
            },
            Qt::QueuedConnection);
    };
    Transfers* const running = transfers();
    if (!running) {
        // Without a way to ask, nothing answers.
        tell(false);
        return Subscription(listener);
    }
    auto transfer = std::make_unique<Transfer>(address, limits_.probe);
    transfer->done = tell;
    running->add(std::move(transfer));
    return Subscription(listener);
}

void HttpNetwork::post(const QUrl& address, const QByteArray& body)
{
    if (Transfers* const running = transfers()) {
        auto transfer = std::make_unique<Transfer>(address, limits_.post);
        transfer->body = body;
        running->add(std::move(transfer));
    }
}

} // namespace kavanti
