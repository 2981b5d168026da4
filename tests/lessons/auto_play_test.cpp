#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

/// One section taken in auto-play, from its intro page to its gift page with no further tap.
struct SectionRun {
    QString tile;
    QString choice;
    QString gift;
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

std::vector<QStringList> alone(const QStringList& files)
{
    std::vector<QStringList> chains;
    for (const QString& file : files)
        chains.push_back({file});
    return chains;
}

/// Each letter's recording, then its object's word.
std::vector<QStringList> letters(const QStringList& pairs)
{
    std::vector<QStringList> chains;
    for (const QString& pair : pairs) {
        const QStringList parts = pair.split(u' ');
        chains.push_back({"letter/" + parts[0] + ".mp3", "objects/" + parts[1] + ".mp3"});
    }
    return chains;
}

std::vector<QStringList> sentences()
{
    std::vector<QStringList> chains;
    for (int n = 1; n <= 20; ++n)
        chains.push_back({"sent1/sentA" + QString::number(n) + ".mp3"});
    return chains;
}

const std::vector<SectionRun> runs{
    {.tile = "mnLesA1",
     .choice = "mcAutoPlay1",
     .gift = "gift_alpAll",
     .chains = letters({"a bell",     "b shoe",    "d mirror",       "e fruits", "e2 peanuts",
                        "f cap",      "g pen",     "gb broom",       "h hole",   "i house",
                        "j soldier",  "k bicycle", "l lamp",         "m cow",    "n mouth",
                        "o food",     "o2 soap",   "p writingboard", "r camel",  "s slippers",
                        "s2 trouser", "t table",   "u yam",          "w book",   "y earring"})},
    {.tile = "mnLesA1",
     .choice = "mcAutoPlay2",
     .gift = "gift_alpVow",
     .chains = letters({"a crown", "e leaf", "e2 whip", "i tree", "o money", "o2 cop", "u bed"})},
    {.tile = "mnLesA1",
     .choice = "mcAutoPlay3",
     .gift = "gift_alpCon",
     .chains = letters({"b aeroplane", "d flower", "f flute", "g drum", "gb calabash", "h tongue",
                        "j rain", "k trumpet", "l door", "m water", "n horse", "p wood", "r meat",
                        "s orange", "s2 spoon", "t cushion", "w star", "y feather"})},
    {.tile = "mnLesA3", .choice = "mcAutoPlay1", .gift = "gift", .chains = sentences()},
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
    store("anduserdetails.userPoints=250");
    open(run.tile);
    app->tap(run.choice);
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
        at += run.delay;
    }
    for (const Sound& sound : run.giftSounds)
        expected.push_back({at, sound});

    waitFor(run.gift);
    std::vector<Heard> heard = sounds();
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
