#include "support/looks.h"
#include "support/play.h"

namespace kavanti {
namespace {

/// Every page of every game, from its instructions through each scene before and after the answer
/// to its end page, in each language and on another shape of screen.
class GameLooks : public Play, public testing::WithParamInterface<LooksCase> {
protected:
    void playThrough(const QString& button)
    {
        SCOPED_TRACE(button.toStdString());
        app->tap(button);
        app->wait(3s);
        ASSERT_NE(app->screen(), "gamemenu") << button.toStdString();
        expectLooksRight(*app);
        // A game yet to be made is an empty screen with a way home.
        if (!app->shows("btnNext"))
            return goHome();
        // Some games go on to their end page by themselves after the last answer.
        for (int scene = 0; scene < 40 && app->page() != "end"; ++scene) {
            ASSERT_TRUE(app->shows("btnNext")) << app->page().toStdString();
            app->tap("btnNext");
            app->wait(1200ms);
            if (app->page() == "end")
                break;
            expectLooksRight(*app);
            answerRightly();
            expectLooksRight(*app);
        }
        ASSERT_EQ(app->page(), "end") << button.toStdString();
        app->wait(3s);
        expectLooksRight(*app);
        goHome();
    }

    void goHome()
    {
        app->tap("btnHome");
        // The drawer of legends won slides shut over the menu.
        app->wait(3s);
    }
};

TEST_P(GameLooks, NothingIsClippedMissingOrOutOfReach)
{
    const auto [language, size] = GetParam();
    startAtMenu(language, size);
    app->tap("mnGame");
    app->wait(3s);
    QStringList buttons;
    for (const Sight& sight : app->look()) {
        if (QRegularExpression(R"(mnGam[A-D]\d)").match(sight.name).hasMatch())
            buttons << sight.name;
    }
    ASSERT_GE(buttons.size(), 8);
    for (const QString& button : buttons)
        playThrough(button);
}

INSTANTIATE_TEST_SUITE_P(, GameLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
