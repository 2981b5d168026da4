#include "platform/desktop/network_module/curl_transfers.h"

#include "platform/desktop/network_module/system_proxies.h"

#include <string_view>

namespace kavanti {

namespace {

/// What a reply's head may take, its status line and all its lines together: far more than any
/// real server sends. A single line is held to CURL_MAX_HTTP_HEADER by curl itself, as it grows.
constexpr size_t headLimit = size_t{64} * 1024;

/// The times that a proxy may ask for a login on one request: NTLM asks twice.
constexpr int loginRounds = 3;

/// The oldest libcurl that has every option set here: CURLOPT_QUICK_EXIT came with 7.87.0.
constexpr unsigned oldestVersion = 0x075700;

} // namespace

/// One request on a connection of its own.
struct Transfer {
    explicit Transfer(Request request)
        : request(std::move(request)),
          deadline(std::chrono::steady_clock::now() + this->request.limit)
    {
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void finish()
    {
        if (request.done)
            request.done(answered);
    }

    Request request;
    std::chrono::steady_clock::time_point deadline; // when its limit has passed
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    size_t headBytes = 0;
    int loginsAsked = 0;
    bool answered = false; // a whole head with a final status has come
};

namespace {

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
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return length; // an interim answer: the real one follows
    transfer.answered = true;
    // A proxy that asks for a login is answered by curl on the same connection, where it can;
    // where it can't, the body that follows ends the transfer. One that asks again and again
    // is given up.
    return status == 407 && ++transfer.loginsAsked <= loginRounds ? length : 0;
}

size_t refuseBody(char* /*bytes*/, size_t /*size*/, size_t /*count*/, void* /*transfer*/)
{
    return 0;
}

void prepare(Transfer& transfer, const Sending& sending, const std::optional<QByteArray>& proxy,
             std::chrono::milliseconds limit)
{
    CURL* const easy = transfer.easy;
    const Request& request = transfer.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.address.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
    // No connection is kept, and none is taken from an earlier request: a request that curl
    // finds it sent on a connection already dead would be sent again.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name still being looked up when the app quits is left to its own thread.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // The proxy that the system names; "" for none, which also keeps curl from looking for one
    // itself. Only where the system can't be asked does curl read the environment.
    if (proxy)
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy->constData());
    // A proxy that asks for a login chooses its kind, the strongest of those it offers, and the
    // password goes only where it is asked for: curl asks first with none.
    curl_easy_setopt(easy, CURLOPT_PROXYAUTH,
                     CURLAUTH_NEGOTIATE | CURLAUTH_NTLM | CURLAUTH_DIGEST | CURLAUTH_BASIC);
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L); // a proxy's tunnel is no answer
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, readHead);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, refuseBody);
    if (!sending.trusted.isEmpty()) {
        curl_blob certificates{.data = const_cast<char*>(sending.trusted.constData()),
                               .len = static_cast<size_t>(sending.trusted.size()),
                               .flags = CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }

    // No Accept-Encoding: nothing is read that would need decoding. No Expect either: the
    // body goes at once, never on a sign from the server.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    const QByteArray languages = "Accept-Language: " + sending.languages;
    for (const char* header : {"Accept:", languages.constData(), "Expect:"})
        transfer.headers = curl_slist_append(transfer.headers, header);
    if (request.body) {
        transfer.headers =
            curl_slist_append(transfer.headers, "Content-Type: application/x-www-form-urlencoded");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{request.body->size()});
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->constData());
    } else {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

} // namespace

std::optional<QByteArray> refusalOf(const curl_version_info_data& version)
{
    if (version.version_num >= oldestVersion)
        return std::nullopt;
    return QByteArray("libcurl ") + version.version + " is older than 7.87.0, which the app needs";
}

std::unique_ptr<CurlTransfers> CurlTransfers::start(Sending sending, QByteArray& refusal,
                                                    Making making)
{
    if (const auto tooOld = refusalOf(*curl_version_info(CURLVERSION_NOW))) {
        refusal = *tooOld;
        return nullptr;
    }
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) {
        refusal = QByteArray("libcurl could not be set up: ") + curl_easy_strerror(setUp);
        return nullptr;
    }
    CURLM* const multi = making.multi();
    if (!multi) {
        refusal = "libcurl could not make a set of transfers";
        return nullptr;
    }
    try {
        return std::unique_ptr<CurlTransfers>(
            new CurlTransfers(std::move(sending), std::move(making), multi));
    } catch (const std::system_error& error) {
        curl_multi_cleanup(multi);
        refusal = QByteArray("the network's threads could not be started: ") + error.what();
        return nullptr;
    }
}

CurlTransfers::CurlTransfers(Sending sending, Making making, CURLM* multi)
    : sending_(std::move(sending)), making_(std::move(making)), multi_(multi)
{
    lookups_ = std::make_unique<ProxyLookups>(
        [this](std::uint64_t asked, std::optional<QByteArray> proxy) {
            const std::scoped_lock locked(mutex_);
            found_.emplace_back(asked, std::move(proxy));
            curl_multi_wakeup(multi_);
        },
        making_.thread);
    thread_ = making_.thread([this] { run(); });
}

CurlTransfers::~CurlTransfers()
{
    {
        const std::scoped_lock locked(mutex_);
        stopping_ = true;
        curl_multi_wakeup(multi_);
        refusing_.notify_one();
    }
    thread_.join();
    lookups_.reset(); // heard of no more, and not waited for
    for (const auto& [easy, transfer] : running_)
        curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
}

void CurlTransfers::add(Request request)
{
    const std::scoped_lock locked(mutex_);
    arrived_.push_back(std::make_unique<Transfer>(std::move(request)));
    curl_multi_wakeup(multi_);
    refusing_.notify_one();
}

void CurlTransfers::run()
{
    blockBrokenPipes();

    serve();
    refuseUntilStopped();
}

void CurlTransfers::serve()
{
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        std::vector<std::pair<std::uint64_t, std::optional<QByteArray>>> found;
        {
            const std::scoped_lock locked(mutex_);
            if (stopping_)
                return;
            std::swap(arrived, arrived_);
            std::swap(found, found_);
        }
        for (auto& transfer : arrived) {
            if (isThisMachine(transfer->request.address.host())) {
                begin(std::move(transfer), "");
            } else {
                lookups_->ask(++asked_, transfer->request.address);
                lookingUp_.emplace(asked_, std::move(transfer));
            }
        }
        for (const auto& [asked, proxy] : found) {
            if (auto waiting = lookingUp_.extract(asked))
                begin(std::move(waiting.mapped()), proxy);
        }
        const std::chrono::milliseconds untilOverdue = dropOverdue();

        int active = 0;
        const CURLMcode performed = curl_multi_perform(multi_, &active);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            CURL* easy = message->easy_handle;
            curl_multi_remove_handle(multi_, easy);
            running_.extract(easy).mapped()->finish();
        }
        // curl wakes earlier for a transfer of its own that falls due.
        const auto wait =
            static_cast<int>(std::min(untilOverdue, std::chrono::milliseconds(60'000)).count());
        if (performed != CURLM_OK || making_.poll(multi_, wait) != CURLM_OK) {
            // Without a way to wait, the transfers could only be spun.
            finishAll();
            return;
        }
    }
}

void CurlTransfers::refuseUntilStopped()
{
    std::unique_lock locked(mutex_);
    for (;;) {
        refusing_.wait(locked, [this] { return stopping_ || !arrived_.empty(); });
        if (stopping_)
            return;
        const auto arrived = std::exchange(arrived_, {});
        locked.unlock();
        for (const auto& transfer : arrived)
            transfer->finish();
        locked.lock();
    }
}

void CurlTransfers::begin(std::unique_ptr<Transfer> transfer,
                          const std::optional<QByteArray>& proxy)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        transfer->deadline - std::chrono::steady_clock::now());
    transfer->easy = left.count() > 0 ? making_.easy() : nullptr;
    if (!transfer->easy) {
        transfer->finish();
        return;
    }
    prepare(*transfer, sending_, proxy, left);
    if (making_.add(multi_, transfer->easy) != CURLM_OK) {
        transfer->finish();
        return;
    }
    CURL* const easy = transfer->easy;
    running_.emplace(easy, std::move(transfer));
}

std::chrono::milliseconds CurlTransfers::dropOverdue()
{
    const auto now = std::chrono::steady_clock::now();
    auto next = std::chrono::steady_clock::time_point::max();
    for (auto waiting = lookingUp_.begin(); waiting != lookingUp_.end();) {
        const auto deadline = waiting->second->deadline;
        if (deadline > now) {
            next = std::min(next, deadline);
            ++waiting;
            continue;
        }
        waiting->second->finish();
        waiting = lookingUp_.erase(waiting);
    }
    if (next == std::chrono::steady_clock::time_point::max())
        return std::chrono::milliseconds::max();
    return std::chrono::ceil<std::chrono::milliseconds>(next - now);
}

void CurlTransfers::finishAll()
{
    for (const auto& [asked, transfer] : lookingUp_)
        transfer->finish();
    lookingUp_.clear();
    for (const auto& [easy, transfer] : running_) {
        curl_multi_remove_handle(multi_, easy);
        transfer->finish();
    }
    running_.clear();
}

} // namespace kavanti
