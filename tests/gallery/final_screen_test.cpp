/*
 * Checks the screen behind the gallery's last tile: which character it rests on, what it plays,
 * and how the home button leaves it. `reach` takes the same path as a user, through the menu and
 * the gallery.
 */
#include "support/play.h"

namespace kavanti {
namespace {

class FinalScreen : public Play {
protected:
    /// The whole course is done, and the final tile is tapped.
    void reach()
    {
        store("anduserdetails.setAllComplete=true");
        startAtMenu();
        // With this note the gallery opens where tile 21 lies in view, so no paging is needed.
        app->app().document.notes().txtGalBtn = "mcGift21";
        taps({"mnGallery", "mcGal21"});
        ASSERT_EQ(app->screen(), "final");
    }

    QString restingPage() { return page("mcEndScn"); }
};

TEST_F(FinalScreen, RestsOnTheStoredCharacterWithTheOpeningAndAnEndlessCheer)
{
    // The empty case runs first, while no character is stored. An unknown one, "queen", falls back
    // to the dad as well.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "dad"},    {"girl", "girl"}, {"boy", "boy"},
        {"mom", "mom"}, {"dad", "dad"},   {"queen", "dad"},
    };
    for (const auto& [character, shown] : cases) {
        SCOPED_TRACE(character.toStdString());
        if (!character.isEmpty())
            store("anduserdetails.charType=" + character);
        // Ends the running app, so that `reach` starts another with the character just stored.
        app.reset();
        reach();
        EXPECT_EQ(restingPage(), shown);
        EXPECT_THAT(heard(), ElementsAre("corkPop2", "alphabet/default.mp3", "cheers.mp3"));
        app->wait(60s);
        // A minute later nothing has stopped or started anew, so the cheer goes on as one sound.
        EXPECT_THAT(heard(), IsEmpty());
    }
}

TEST_F(FinalScreen, HomeStopsTheCheerWithoutAClickAndWorksOnEveryVisit)
{
    reach();
    for (int visit = 0; visit < 2; ++visit) {
        heard();
        app->wait(500ms);
        app->tap("btnHomeFinal");
        EXPECT_EQ(app->screen(), "menu");
        EXPECT_THAT(heard(), ElementsAre("stopped cheers.mp3"));
        taps({"mnGallery", "mcGal21"});
        EXPECT_THAT(heard(), ElementsAre("corkPop2", "alphabet/default.mp3", "cheers.mp3"));
    }
}

} // namespace
} // namespace kavanti
