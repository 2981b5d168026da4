/*
 * Walks through the lesson and game menus by tapping their buttons, and checks the points they
 * show. Each button must open its own screen with a click, and the home button there must lead
 * back to the same menu, since the next button is tapped from it.
 */
#include "support/play.h"

namespace kavanti {
namespace {

class SetMenus : public Play {
protected:
    /// Taps the buttons of sets A to D in turn, coming home after each.
    void expectScreens(const QString& prefix, const QStringList& sets)
    {
        // Names are built from prefix, set and place, so the second lesson of set A is mnLesA2 and
        // opens lesTon.
        for (char set = 'A'; const QString& screens : sets) {
            for (int place = 1; const QString& screen : screens.split(u' ')) {
                app->wait(3s);
                heard();
                app->tap(prefix + set + QString::number(place++));
                EXPECT_EQ(app->screen(), screen);
                // Gives an empty string if nothing was heard, so silence fails the check.
                EXPECT_EQ(heard().value(0), "corkPop2");
                app->tap("btnHome");
            }
            ++set;
        }
    }
};

TEST_F(SetMenus, EveryButtonLeadsToItsLessonOrGame)
{
    startAtMenu();
    app->tap("mnLesson");
    expectScreens("mnLes", {"lesAlp lesTon lesSenA", "lesNum lesBp lesIt lesSenB",
                            "lesFam lesAni lesPro lesPla lesDir lesSenC",
                            "lesDay lesMon lesPer lesGrt lesSenD"});
    app->tap("btnArrLes");
    expectScreens("mnGam", {"alp wd1 wd2", "num1 num2 num3 num4 num5 bp item",
                            "fam ani pro pla dir", "day mon time grt"});
}

TEST_F(SetMenus, ShowThePointsAsTheyStandOnEntry)
{
    store("anduserdetails.userPoints=700");
    startAtMenu();
    app->tap("mnGame");
    EXPECT_EQ(text("txtPointsGm"), "700");
    // Awarded while the game menu is open; the lesson menu, entered next, shows 700 + 100.
    app->app().document.progress().award(100);
    app->tap("btnArrGam");
    EXPECT_EQ(text("txtPointsLes"), "800");
}

} // namespace
} // namespace kavanti
