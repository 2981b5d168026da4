#include "platform/desktop/network_module/curl_transfers.h"
#include "support/qt.h"

#include <QTest>
#include <atomic>

namespace kavanti {
namespace {

using namespace std::chrono_literals;

TEST(CurlTransfers, WhereNoneCanBeSetUpTheyAreRefusedWithWhy)
{
    const std::vector<std::tuple<const char*, Making, QByteArray>> cases{
        {"no set of transfers", Making{.multi = [] { return nullptr; }},
         "libcurl could not make a set of transfers"},
        {"no thread", Making{.thread = [](auto) -> std::thread {
             throw std::system_error(
                 std::make_error_code(std::errc::resource_unavailable_try_again));
         }},
         "the network's threads could not be started: "},
    };
    for (const auto& [what, making, why] : cases) {
        QByteArray refusal;
        EXPECT_EQ(CurlTransfers::start({}, refusal, making), nullptr) << what;
        EXPECT_TRUE(refusal.startsWith(why)) << what << ": " << refusal;
    }
}

TEST(CurlTransfers, ARequestThatCantBeMadeIsGivenUpAtOnceAndNothingSpins)
{
    const std::vector<std::pair<const char*, Making>> cases{
        {"no transfer", {.easy = [] { return nullptr; }}},
        {"not added", {.add = [](CURLM*, CURL*) { return CURLM_OUT_OF_MEMORY; }}},
        {"no wait", {.poll = [](CURLM*, int) { return CURLM_INTERNAL_ERROR; }}},
    };
    for (const auto& [what, failing] : cases) {
        const auto polls = std::make_shared<std::atomic<int>>(0);
        Making making = failing;
        making.poll = [polls, poll = failing.poll](CURLM* multi, int timeout) {
            ++*polls;
            return poll(multi, timeout);
        };
        std::atomic<int> unanswered = 0;
        QByteArray refusal;
        const auto transfers = CurlTransfers::start({}, refusal, making);
        ASSERT_NE(transfers, nullptr) << what << ": " << refusal;

        for (int request = 0; request < 2; ++request) {
            transfers->add({.address = QUrl("http://127.0.0.1:9/roster.php"),
                            .limit = 1h,
                            .body = request == 0 ? std::nullopt : std::optional("sName=A"),
                            .done = [&](bool answered) { unanswered += answered ? 0 : 1; }});
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return unanswered == 2; }, 30'000)) << what;
        QTest::qWait(200);
        EXPECT_LT(*polls, 20) << what;
    }
}

} // namespace
} // namespace kavanti
