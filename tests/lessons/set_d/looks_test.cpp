#include "lessons/looks_play.h"

namespace kavanti {
namespace {

/// Every page of set D, in each language and on another shape of screen.
class SetDLooks : public LooksPlay {
protected:
    /// A hint marker lies over what it points at, and does what it does.
    void inspect() { LooksPlay::inspect({.covers = Covers::HintMarkers}); }

    /// Each page of the section, from its intro page to its gift page.
    void walkSection(const QString& tile)
    {
        app->tap(tile);
        inspect();
        app->tap("mcReadMyself1");
        app->wait(1s);
        inspect();
        if (app->shows("btnStart"))
            app->tap("btnStart");
        while (app->page() != "gift") {
            app->wait(1s);
            inspect();
            app->tap("btnForward");
        }
        inspect();
        app->tap("btnHome");
    }

    void walkRhyme()
    {
        app->tap("mcRhyme");
        for (int second = 0; second < 30 && app->page() != "rhyme_gift"; second += 3) {
            app->wait(3s);
            inspect();
        }
        EXPECT_EQ(app->page(), "rhyme_gift");
    }
};

TEST_P(SetDLooks, NothingIsClippedMissingOrOutOfReach)
{
    startLooking();
    for (const QString tile : {"mnLesD1", "mnLesD2", "mnLesD3", "mnLesD4", "mnLesD5"}) {
        app->tap("mnLesson");
        walkSection(tile);
        if (tile == "mnLesD1" || tile == "mnLesD2")
            walkRhyme();
        inspect();
        app->tap("btnHome");
        if (app->page() == "intro")
            app->tap("btnHome");
        app->tap("btnHomeLesson");
    }
}

INSTANTIATE_TEST_SUITE_P(, SetDLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
