#include "platform/settings.h"
#include "support/play.h"

namespace kavanti {
namespace {

using Menu = Play;

TEST_F(Menu, EachEntryFlagsTheSetsThatAreComplete)
{
    const auto flags = [this] { return record("anduserdetails").keys().filter("set"); };
    for (const QString& game :
         QString("A0 A1 A2 B0a B0b B0d B0e B1 B2 C0 C1 C2 C3 C4 D0 D1 D2 D3").split(u' '))
        store("anduserdetails." + game + "_Complete=");
    startAtMenu();
    EXPECT_THAT(flags(), ElementsAre("setAComplete", "setCComplete", "setDComplete"));

    app->tap("mnLesson");
    app->app().document.progress().complete("B0c_Complete");
    app->tap("btnHomeLesson");
    EXPECT_EQ(flags().size(), 5);
    EXPECT_EQ(record("anduserdetails").value("setAllComplete"), "true");
}

TEST_F(Menu, AClickCutsTheLastOneUnlessThatHasJustBegunOrLedToTheMainMenu)
{
    startAtMenu();
    taps({"mnLesson", "btnArrLes"});
    EXPECT_THAT(heard(), ElementsAre("corkPop2", "corkPop2"));
    app->wait(10ms);
    app->tap("btnHomeGame");
    EXPECT_THAT(heard(), ElementsAre("stopped corkPop2", "corkPop2"));
    app->wait(10ms);
    app->tap("btnHelp");
    EXPECT_THAT(heard(), ElementsAre("corkPop2"));
}

TEST_F(Menu, TheMusicButtonKeepsItsLookThroughVisitsAndDeactivations)
{
    startAtMenu();
    taps({"btnMusic1", "btnHelp", "btnBackHelp"});
    app->world().deactivated.notify();
    EXPECT_EQ(page("btnMusic1"), "2");
    app->tap("btnMusic1");
    EXPECT_THAT(heard().filter("volume"), ElementsAre("volume 0", "volume 0.1"));

    app->tap("mnGallery");
    app->world().deactivated.notify();
    app->world().deactivated.notify();
    app->tap("btnHomeGallery");
    EXPECT_EQ(page("btnMusic1"), "1");
    app->tap("btnMusic1");
    EXPECT_EQ(page("btnMusic1"), "1");
    EXPECT_THAT(heard().filter("volume"), ElementsAre("volume 0", "volume 0.1"));
}

TEST_F(Menu, TheParentsButtonNeedsThreeUnbrokenSeconds)
{
    startAtMenu();
    const QPointF button = app->pointOf("btnParent");
    app->press(button);
    app->wait(2999ms);
    app->move({100, 500});
    app->release();
    app->wait(5s);
    app->press(button);
    app->world().deactivated.notify();
    app->wait(5s);
    app->press(button);
    app->wait(2999ms);
    EXPECT_EQ(app->screen(), "menu");
    app->wait(1ms);
    EXPECT_EQ(app->screen(), "about");
}

TEST_F(Menu, LinksOpenElsewhereAndExitQuitsWithoutAClick)
{
    startAtMenu();
    const std::vector<std::pair<QString, QString>> links{
        {"btnSoravel", settings::LANGUAGE_APP_URL},
        {"mcHtSorav", settings::LANGUAGE_APP_URL},
        {"btnKavanDembra", settings::GREETINGS_APP_URL},
        {"mcHtKavan", settings::GREETINGS_APP_URL},
    };
    for (const auto& [button, address] : links) {
        app->tap(button);
        EXPECT_THAT(heard(), ElementsAre("corkPop2", "open " + address));
    }
    app->tap("btnExit");
    EXPECT_THAT(heard(), ElementsAre("quit"));
}

TEST_F(Menu, ANewUserLosesTheUserRecordAndThePointsAndNothingElse)
{
    store("anduserdetails.userPoints=700");
    startAtMenu("po");
    app->tap("btnNew");
    EXPECT_EQ(box("mcNewUser").y(), 48);
    taps({"btnExit", "btnNo", "mnGallery"});
    EXPECT_FALSE(heard().contains("quit"));
    EXPECT_EQ(text("txtPoints"), "700");

    taps({"btnHomeGallery", "btnNew", "btnYes"});
    EXPECT_EQ(record("anduserdetails"), QJsonObject());
    EXPECT_EQ(page("mcDialogText2"), "po");
    taps({"btnOk", "btnNew", "btnNo", "mnLesson"});
    EXPECT_EQ(text("txtPointsLes"), "");
    EXPECT_EQ(text("tagAppUser"), "");

    start();
    app->tap("charBoy");
    EXPECT_EQ(text("txtRegEmail"), "home@example.org");
}

} // namespace
} // namespace kavanti
