/*
 * Plays whole sections in auto-play and compares each sound started, with its time, against a
 * schedule worked out from the lengths of the recordings. Each entry of the table becomes one
 * test, which also checks the award and that the gift page stays.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

/// One section taken in auto-play, from its intro page to its gift page with no further tap.
struct SectionRun {
    QString tile;
    QString choice;
    QString gift;
    // One chain for each page: its files follow one another without a gap, and the delay comes
    // only after the last.
    std::vector<QStringList> chains;
    std::vector<Sound> giftSounds{builtin::gameEnd2, "alphabet/default.mp3"};
    Millis delay = 1000ms;
};

QStringList objects(const QStringList& names)
{
    QStringList files;
    for (const QString& name : names)
        files << "objects/" + name + ".mp3";
    return files;
}

// Gives each file a page of its own, for sections whose pages speak a single word.
std::vector<QStringList> alone(const QStringList& files)
{
    std::vector<QStringList> chains;
    for (const QString& file : files)
        chains.push_back({file});
    return chains;
}

const std::vector<SectionRun> runs{
    {.tile = "mnLesA2",
     .choice = "mcAutoPlay1",
     .gift = "gift_do",
     .chains = alone(objects({"bottle", "shoe", "banana", "insect", "peanuts", "cap", "flute",
                              "headtie", "trouser", "cushion"}))},
    {.tile = "mnLesA2",
     .choice = "mcAutoPlay2",
     .gift = "gift_re",
     .chains = alone(objects({"king", "husband", "meat", "bell", "soap"}))},
    {.tile = "mnLesA2",
     .choice = "mcAutoPlay3",
     .gift = "gift_mi",
     .chains = alone(objects({"key", "spoon", "mirror", "board", "greet"}))},
};

class AutoPlay : public LessonPlay, public testing::WithParamInterface<SectionRun> {};

TEST_P(AutoPlay, RunsEverySectionToItsGiftWithNoFurtherTap)
{
    const SectionRun& run = GetParam();
    // A known total makes the award visible in the record: 250 + 100 = 350.
    store("anduserdetails.userPoints=250");
    open(run.tile);
    app->tap(run.choice);
    // Drops what was heard so far, so that the comparison begins with the first page.
    sounds();
    if (app->shows("btnStart"))
        app->tap("btnStart");

    Millis at = now();
    std::vector<Heard> expected;
    for (const QStringList& chain : run.chains) {
        for (const QString& file : chain) {
            expected.push_back({at, file});
            at += lengthOf(file);
        }
        // A word of 700 ms that starts at 0 puts the next page's word at 1700 ms.
        at += run.delay;
    }
    // The time is not moved on here, so all gift sounds are expected at the same moment.
    for (const Sound& sound : run.giftSounds)
        expected.push_back({at, sound});

    // This waits in steps of 50 ms, but the events carry their own times, so the comparison stays
    // exact.
    waitFor(run.gift);
    std::vector<Heard> heard = sounds();
    // The schedule lists only starts, so stops are taken out first.
    std::erase_if(heard, [](const Heard& one) { return one.sound.startsWith("stopped "); });
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "350");

    // The gift page stays.
    app->wait(5s);
    EXPECT_EQ(app->page(), run.gift);
}

INSTANTIATE_TEST_SUITE_P(Sections, AutoPlay, testing::ValuesIn(runs));

} // namespace
} // namespace kavanti
