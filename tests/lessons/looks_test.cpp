#include "lessons/looks_play.h"

namespace kavanti {
namespace {

/// Every page of the set's lessons, in each language and on another shape of screen.
class LessonLooks : public LooksPlay {
protected:
    /// From the lesson menu through each section to its gift page and back, looking at every page
    /// once its recordings have ended.
    void walk(const QString& tile, int sections)
    {
        app->tap(tile);
        inspect();
        for (int section = 1; section <= sections; ++section) {
            app->tap("mcReadMyself" + QString::number(section));
            inspect();
            // An intro page that is only passed through has no start button.
            if (app->shows("btnStart"))
                app->tap("btnStart");
            // The first page's hint markers stand over what they point at.
            app->wait(5s);
            inspect({.covers = Covers::HintMarkers});
            while (app->shows("btnForward")) {
                app->tap("btnForward");
                app->wait(5s);
                inspect();
            }
            app->tap("btnHome");
        }
        app->tap("btnHome");
    }
};

TEST_P(LessonLooks, NothingIsClippedMissingOrOutOfReach)
{
    startLooking();
    app->tap("mnLesson");
    walk("mnLesA1", 3);
    walk("mnLesA2", 3);
    walk("mnLesA3", 1);
    walk("mnLesB1", 5);
    walk("mnLesB4", 1);
    for (const QString tile : {"mnLesC1", "mnLesC2", "mnLesC3", "mnLesC5", "mnLesC6"})
        walk(tile, 1);
}

TEST_P(LessonLooks, IntroTitleHeadsItsChoicesWhichNameTheirWays)
{
    startLooking();
    app->tap("mnLesson");
    // Three cards with room to spare, five narrow ones, and a section beside a part only watched.
    QStringList listenWords;
    QStringList readWords;
    for (const auto& [tile, last] : {std::pair{"mnLesA1", "mcReadMyself3"},
                                     {"mnLesB1", "mcReadMyself5"},
                                     {"mnLesD1", "mcRhyme"}}) {
        SCOPED_TRACE(tile);
        app->tap(tile);
        const double middle = (box("mcAutoPlay1").left() + box(last).right()) / 2;
        EXPECT_NEAR(box("mcTitle").center().x(), middle, 1);
        listenWords << app->look("mcAutoPlay1").text.value_or("");
        readWords << app->look("mcReadMyself1").text.value_or("");
        app->tap("btnHome");
    }
    EXPECT_NE(listenWords.first(), "");
    EXPECT_NE(listenWords.first(), readWords.first());
    for (const QStringList& words : {listenWords, readWords})
        EXPECT_EQ(words.count(words.first()), words.size()) << words.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(, LessonLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
