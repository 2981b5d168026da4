/*
 * Runs each lesson of set C in auto-play and compares every recording and its time with a schedule
 * built from the table of runs. The first recording found in the log fixes the start, since most
 * intros pass on without a tap; lengths and waits are added from there up to the gift sounds. A
 * page waits one second after its recording unless the table gives it a longer wait.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

/// The one section of a set C lesson taken in auto-play, to its gift page with no further tap.
struct LessonRun {
    QString tile;
    QStringList recordings;
    // The usual order, prompt before jingle; a run that differs names its own.
    std::vector<Sound> giftSounds{"alphabet/default.mp3", builtin::gameEnd2};
    std::map<int, Millis> longerWaits{}; ///< after the recording of these lesson pages
};

QStringList files(const QString& folder, const QStringList& names)
{
    QStringList all;
    for (const QString& name : names)
        all << folder + '/' + name + ".mp3";
    return all;
}

// Pads the number to two digits, so 8 becomes 08. The arg() call works on the literal alone,
// before the stem is joined to it.
QStringList numbered(const QString& stem, int count)
{
    QStringList all;
    for (int n = 1; n <= count; ++n)
        all << stem + QString("%1.mp3").arg(n, 2, 10, QChar(u'0'));
    return all;
}

// The order of the names is the order of the pages. The longer wait in the first run belongs to
// page 14, youngsib.
const std::vector<LessonRun> runs{
    {.tile = "mnLesC1",
     .recordings = files("family", {"male", "female", "adult", "child", "parents", "children",
                                    "husband", "wife", "grandma", "grandpa", "father", "mother",
                                    "oldsib", "youngsib", "firstchild", "lastchild"}),
     .longerWaits = {{14, 1400ms}}},
    {.tile = "mnLesC2",
     .recordings = files(
         "animals",
         {"dog",       "goat",   "chicken",  "cat",     "sheep", "leopard", "rabbit",  "elephant",
          "rat",       "bird",   "tortoise", "vulture", "fish",  "duck",    "turkey",  "gorilla",
          "butterfly", "cow",    "camel",    "horse",   "pig",   "fly",     "frog",    "monkey",
          "roach",     "spider", "ram",      "lion",    "fox",   "snake",   "mosquito"})},
    {.tile = "mnLesC3",
     .recordings = files("trades", {"teacher", "business", "doctor", "singer", "driver", "writer",
                                    "hunter", "farmer", "police", "trader", "soldier", "civil"})},
    {.tile = "mnLesC5",
     .recordings = numbered("directions/dir_", 8),
     .giftSounds = {builtin::gameEnd2, "alphabet/default.mp3"}},
    {.tile = "mnLesC6", .recordings = numbered("sent3/sentC_", 25)},
};

void PrintTo(const LessonRun& run, std::ostream* out)
{
    *out << run.tile.toStdString();
}

class SetCAutoPlay : public LessonPlay, public testing::WithParamInterface<LessonRun> {};

TEST_P(SetCAutoPlay, RunsToTheGiftAfterEachPagesWait)
{
    const LessonRun& run = GetParam();
    open(run.tile);
    app->tap("mcAutoPlay1");
    // The sentences' intro page waits for the start button; the others are passed through.
    if (app->shows("btnStart"))
        app->tap("btnStart");
    app->wait(100ms);
    // From the first lesson page's recording, which cuts the intro page's.
    std::vector<Heard> heard = sounds();
    // Drops what the intro played and any stops, which leaves the entry that gives the start time.
    std::erase_if(heard, [&](const Heard& one) { return one.sound != run.recordings.front(); });
    // An assertion and not an expectation, because front() on an empty log would be undefined.
    ASSERT_EQ(heard.size(), 1U);
    Millis at = heard.front().at;

    std::vector<Heard> expected;
    // Pages count from 1, to match the keys of longerWaits.
    for (int n = 1; const QString& file : run.recordings) {
        expected.push_back({at, file});
        at += lengthOf(file) + (run.longerWaits.contains(n) ? run.longerWaits.at(n) : 1000ms);
        ++n;
    }
    for (const Sound& sound : run.giftSounds)
        expected.push_back({at, sound});

    waitFor("gift");
    // Adds to the first recording, which was taken out of the log above and would otherwise be
    // lacking here.
    for (const Heard& one : sounds()) {
        if (!one.sound.startsWith("stopped "))
            heard.push_back(one);
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(text("txtAward"), "+100");
    // Nothing was stored beforehand, so the award is the whole sum.
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "100");
}

INSTANTIATE_TEST_SUITE_P(Lessons, SetCAutoPlay, testing::ValuesIn(runs));

} // namespace
} // namespace kavanti
