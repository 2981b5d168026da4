#include "lessons/set_d/set_d_play.h"

namespace kavanti {
namespace {

/// A section of set D taken in auto-play, to its gift page with no further tap.
struct SectionRun {
    QString tile;
    QStringList recordings;
    /// The pages whose wait before the next is not the usual second, by their place from 1.
    std::map<int, Millis> longerWaits{};
};

QStringList files(const QString& folder, const QStringList& names)
{
    QStringList all;
    for (const QString& name : names)
        all << folder + "/" + name + ".mp3";
    return all;
}

QStringList numbered(const QString& stem, int count)
{
    QStringList all;
    for (int n = 1; n <= count; ++n)
        all << stem + QString::number(n).rightJustified(2, '0') + ".mp3";
    return all;
}

const std::vector<SectionRun> runs{
    {.tile = "mnLesD1",
     .recordings = files(
         "weeks", {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"})},
    {.tile = "mnLesD2",
     .recordings = files("months", {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep",
                                    "oct", "nov", "dec"}),
     .longerWaits = {{11, 1110ms}}},
    {.tile = "mnLesD3",
     .recordings =
         files("period", {"dawn", "morning", "afternoon", "evening", "night", "midnight"})},
    {.tile = "mnLesD4", .recordings = numbered("greetings/grt_", 10)},
    {.tile = "mnLesD5", .recordings = numbered("sent4/sentD_", 20)},
};

class SetDAutoPlay : public SetDPlay, public testing::WithParamInterface<SectionRun> {};

TEST_P(SetDAutoPlay, RunsTheSectionToItsGiftPageWithNoFurtherTap)
{
    const SectionRun& run = GetParam();
    store("anduserdetails.userPoints=40");
    begin(run.tile, "mcAutoPlay1");
    // The first page's recording started as the page was entered.
    Millis at = now();
    std::vector<Heard> expected;
    for (int place = 1; const QString& file : run.recordings) {
        expected.push_back({at, file});
        const auto longer = run.longerWaits.find(place++);
        at += lengthOf(file) + (longer == run.longerWaits.end() ? 1000ms : longer->second);
    }
    // The prompt first and the jingle at once after it, so that both sound.
    expected.push_back({at, "alphabet/default.mp3"});
    expected.push_back({at, builtin::gameEnd2});

    waitLong("gift");
    std::vector<Heard> heard = sounds();
    std::erase_if(heard, [](const Heard& one) { return one.sound.startsWith("stopped "); });
    // What the intro pages played before is no part of the run.
    const auto first = std::ranges::find(heard, expected.front());
    heard.erase(heard.begin(), first);
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "140");

    app->wait(10s);
    EXPECT_EQ(app->page(), "gift");
}

INSTANTIATE_TEST_SUITE_P(Sections, SetDAutoPlay, testing::ValuesIn(runs));

} // namespace
} // namespace kavanti
