/*
 * Runs each section of set B in auto-play and compares the whole sound log, times included, with a
 * schedule worked out beforehand. A LessonRun describes a section; the test adds up recording
 * lengths and waits from the tap on the start button, then waits for the gift page and checks the
 * sounds and the points. One late, missing or extra recording makes the comparison fail.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

/// One section of set B taken in auto-play, from its intro page to its gift page with no tap.
struct LessonRun {
    QString tile;
    QString choice;
    QString gift;
    // In the order of the lesson pages, one for each page.
    QStringList recordings;
    std::vector<Sound> giftSounds;
};

// File names by number: the word for n is at index n - 1.
const QStringList numberWords{"one",       "two",         "three",       "four",       "five",
                              "six",       "seven",       "eight",       "nine",       "ten",
                              "eleven",    "twelve",      "thirteen",    "fourteen",   "fifteen",
                              "sixteen",   "seventeen",   "eighteen",    "nineteen",   "twenty",
                              "twentyone", "twentytwo",   "twentythree", "twentyfour", "twentyfive",
                              "twentysix", "twentyseven", "twentyeight", "twentynine", "thirty",
                              "thirtyone", "thirtytwo",   "thirtythree", "thirtyfour", "thirtyfive",
                              "thirtysix", "thirtyseven", "thirtyeight", "thirtynine", "forty",
                              "fortyone",  "fortytwo",    "fortythree",  "fortyfour",  "fortyfive",
                              "fortysix",  "fortyseven",  "fortyeight",  "fortynine",  "fifty"};

// Range 2, for example, covers 11 to 20, from eleven.mp3 to twenty.mp3, and ends on gift2.
LessonRun range(int r)
{
    QStringList files;
    for (int n = 10 * r - 9; n <= 10 * r; ++n)
        files << "numbers/" + numberWords.at(n - 1) + ".mp3";
    return {"mnLesB1",
            "mcAutoPlay" + QString::number(r),
            "gift" + QString::number(r),
            files,
            {builtin::gameEnd2}};
}

// These file names carry no leading zero, and the jingle comes before the prompt; the order counts
// in the comparison.
LessonRun sentences()
{
    QStringList files;
    for (int n = 1; n <= 22; ++n)
        files << "sent2/sentB" + QString::number(n) + ".mp3";
    return {"mnLesB4", "mcAutoPlay1", "gift", files, {builtin::gameEnd2, "alphabet/default.mp3"}};
}

// GoogleTest finds this by its name and uses it to show the parameter of a failing case.
void PrintTo(const LessonRun& run, std::ostream* out)
{
    *out << run.tile.toStdString() << ' ' << run.choice.toStdString();
}

class SetBAutoPlay : public LessonPlay, public testing::WithParamInterface<LessonRun> {};

TEST_P(SetBAutoPlay, RunsToTheGiftASecondAfterEachRecording)
{
    const LessonRun& run = GetParam();
    // Starting from 40 shows that the award is added to the stored points and does not replace
    // them.
    store("anduserdetails.userPoints=40");
    open(run.tile);
    app->tap(run.choice);
    sounds();
    app->tap("btnStart");

    // The first recording starts with the tap, so the schedule counts from here. If it lasted
    // 800ms, the second would be due 1800ms from now.
    Millis at = now();
    std::vector<Heard> expected;
    for (const QString& file : run.recordings) {
        expected.push_back({at, file});
        at += lengthOf(file) + 1000ms;
    }
    // The last page's wait is already in the sum, and the gift sounds share that one instant.
    for (const Sound& sound : run.giftSounds)
        expected.push_back({at, sound});

    waitFor(run.gift);
    std::vector<Heard> heard = sounds();
    std::erase_if(heard, [](const Heard& one) { return one.sound.startsWith("stopped "); });
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(text("txtAward"), "+100");
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "140");
}

INSTANTIATE_TEST_SUITE_P(Sections, SetBAutoPlay,
                         testing::Values(range(1), range(2), range(3), range(4), range(5),
                                         sentences()));

} // namespace
} // namespace kavanti
