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

INSTANTIATE_TEST_SUITE_P(, LessonLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
