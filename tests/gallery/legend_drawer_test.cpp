/*
 * Opens the app at its menu and checks the drawer legUpdateGrp on the game menu: when it slides,
 * what it leaves uncovered, where its gifts lead and which badges it lights. Positions are read
 * through y() and badges through litBadges(), and wait() steps the slide to the moments that
 * matter.
 */
#include "support/play.h"

namespace kavanti {
namespace {

class Drawer : public Play {
protected:
    double y() { return box("legUpdateGrp").y(); }

    // A badge counts as lit when it stands on page "2". The names keep the order in which look()
    // lists them, and the ElementsAre check below relies on that order.
    QStringList litBadges()
    {
        QStringList names;
        for (const Sight& sight : app->look()) {
            if (sight.name.startsWith("updGal") && sight.page == "2")
                names << sight.name;
        }
        return names;
    }
};

TEST_F(Drawer, SlidesShutOnEntryAndAnswersTapsOnlyAtRest)
{
    startAtMenu();
    app->tap("mnGame");
    EXPECT_EQ(y(), 211);
    app->wait(1s);
    heard();
    // One second in, the drawer is still on its way. The pull clicks but does not turn it round:
    // two seconds later it stands at 1040, which is shut, and not at 211, which is open.
    app->tap("btnPull");
    EXPECT_THAT(heard(), ElementsAre("corkPop2"));
    app->wait(2s);
    EXPECT_EQ(y(), 1040);

    app->tap("btnPull");
    app->wait(2s);
    EXPECT_EQ(y(), 211);

    // A tap on a badge shuts the open drawer too, and the slide ends at 3000 ms: after 2999 ms it
    // is still short of 1040.
    app->tap("updGal3");
    app->wait(2999ms);
    EXPECT_NE(y(), 1040);
    app->wait(1ms);
    EXPECT_EQ(y(), 1040);
}

TEST_F(Drawer, ClosedItCoversNoButtonAndIsSeenOnTheGameMenuAlone)
{
    startAtMenu();
    EXPECT_FALSE(app->shows("legUpdateGrp"));
    app->tap("mnGame");
    app->wait(3s);
    // The top 100 units of the drawer's box are left out, so a button that overlaps just that
    // strip does not fail the check.
    const QRectF drawer = box("legUpdateGrp").adjusted(0, 100, 0, 0);
    for (const Sight& sight : app->look()) {
        const bool button = sight.name.startsWith("mnGam") || sight.name.startsWith("btn");
        if (button && sight.name != "btnPull") {
            EXPECT_FALSE(drawer.intersects(sight.box)) << sight.name.toStdString();
        }
    }
    EXPECT_GE(box("btnPull").width(), 130);
    EXPECT_GE(box("btnPull").height(), 130);

    app->tap("mnGamA1");
    EXPECT_FALSE(app->shows("legUpdateGrp"));
    app->tap("btnHome");
    app->tap("btnHomeGame");
    EXPECT_FALSE(app->shows("legUpdateGrp"));
}

TEST_F(Drawer, AGiftButtonLeadsToTheGalleryEveryTime)
{
    startAtMenu();
    // The second round begins with the note txtGalBtn still set by the first, and must lead to the
    // gallery all the same.
    for (int round = 0; round < 2; ++round) {
        app->tap("mnGame");
        app->wait(3s);
        app->tap("btnPull");
        app->wait(2s);
        heard();
        app->tap("mcGift7");
        EXPECT_EQ(app->screen(), "gallery");
        EXPECT_THAT(heard(), ElementsAre("corkPop2"));
        app->tap("btnHomeGallery");
        EXPECT_EQ(app->app().document.notes().txtGalBtn, "mcGift7");
    }
}

TEST_F(Drawer, BadgesShowThePresentUsersLegends)
{
    for (const QString key : {"A0_Complete", "B1_Complete", "D3_Complete", "setAllComplete"})
        store("anduserdetails." + key + "=true");
    startAtMenu();
    app->tap("mnGame");
    EXPECT_THAT(litBadges(), ElementsAre("updGal1", "updGal9", "updGal19", "updGal21"));

    // Confirming btnNew changes the user, so the four badges lit a moment ago must be gone when
    // the same menu opens again.
    taps({"btnHomeGame", "btnNew", "btnYes", "btnOk", "mnGame"});
    EXPECT_THAT(litBadges(), IsEmpty());
}

} // namespace
} // namespace kavanti
