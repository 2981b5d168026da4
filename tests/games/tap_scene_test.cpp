/*
 * Plays a tap game with three tiles through the whole app and checks sounds, tile opacities, the
 * figure's mood and the end of a run. Every test starts on the game's first page, reached in
 * SetUp, and opens scenes with openScene(), which also drops the sounds heard so far. What heard()
 * returns later therefore belongs to the open scene.
 */
#include "platform/desktop/desktop.h"
#include "support/play.h"

namespace kavanti {
namespace {

/// A child who plays a tap game: the directions game, whose tiles stand in a column.
class TapScene : public Play {
protected:
    void SetUp() override
    {
        startAtMenu();
        app->tap("mnGame");
        app->wait(3s);
        app->tap("mnGamC5");
        app->wait(100ms);
        ASSERT_EQ(app->screen(), "dir");
    }

    void openScene()
    {
        app->tap("btnNext");
        app->wait(500ms);
        heard();
    }

    std::vector<double> opacities()
    {
        return {app->look("tlA").opacity, app->look("tlB").opacity, app->look("tlC").opacity};
    }

    const Course course{findAssets()};
};

TEST_F(TapScene, ARightTapSpeaksTheWordAndNothingElse)
{
    // Has to be checked before openScene(), which throws away the sounds of entering the game.
    EXPECT_THAT(heard(), testing::Contains("alphabet/default.mp3"));
    openScene();
    app->tap("tlA");
    const QStringList sounds = heard();
    ASSERT_EQ(sounds.size(), 1) << sounds.join(", ").toStdString();
    // Looks the sound up in the course and compares its word with the tile's text, so the word
    // spoken must be the one shown.
    EXPECT_EQ(course.word(sounds.front()).yoruba, text("tlA"));
    EXPECT_EQ(opacities(), (std::vector<double>{1, 0.5, 0.5}));
    EXPECT_EQ(page("ch"), "joy");
    EXPECT_EQ(shownOf({"mcRight", "mcWrong", "btnNext"}), (QStringList{"mcRight", "btnNext"}));

    // The scene has been answered: no tile takes a second tap, and no time-out follows.
    app->tap("tlB");
    app->tap("tlA");
    // Longer than the 15 seconds a scene stays open, so a timer left running would be heard.
    app->wait(20s);
    EXPECT_THAT(heard(), testing::IsEmpty());
    EXPECT_EQ(page("ch"), "joy");
}

TEST_F(TapScene, AMissAndATimeOutDimEveryTileAndSpeakNoWord)
{
    openScene();
    app->tap("tlC");
    EXPECT_THAT(heard(), testing::ElementsAre("MissSound"));
    EXPECT_EQ(opacities(), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_EQ(page("ch"), "sad");
    EXPECT_EQ(shownOf({"mcRight", "mcWrong", "btnNext"}), (QStringList{"mcWrong", "btnNext"}));

    // Each scene is laid out afresh, so nothing of the last one's miss marks it.
    openScene();
    EXPECT_EQ(opacities(), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(page("ch"), "normal");
    // With the 500 ms waited in openScene() this makes 15 s, by which time the scene must have
    // closed itself.
    app->wait(14500ms);
    EXPECT_EQ(page("timerBar"), "timeup");
    const QStringList sounds = heard();
    EXPECT_EQ(sounds.value(0), "alarm.mp3");
    EXPECT_EQ(sounds.last(), "MissSound");
    // Not even the right word is spoken after a time-out.
    EXPECT_FALSE(sounds.join(' ').contains("directions/"));
    EXPECT_EQ(opacities(), (std::vector<double>{0.5, 0.5, 0.5}));
    EXPECT_TRUE(app->shows("btnNext"));
    app->tap("tlA");
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(TapScene, TilesTradePlacesOnlyDownTheirColumn)
{
    std::set<double> placesOfTheRightTile;
    for (int scene = 0; scene < 8; ++scene) {
        openScene();
        const QRectF a = box("tlA");
        const QRectF b = box("tlB");
        const QRectF c = box("tlC");
        EXPECT_EQ(a.x(), b.x());
        EXPECT_EQ(a.x(), c.x());
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(a.size(), c.size());
        // Three distinct heights, so no two tiles share a place.
        EXPECT_EQ((std::set<double>{a.y(), b.y(), c.y()}).size(), 3U);
        placesOfTheRightTile.insert(a.y());
        // Any answer will do; the scene must be answered before btnNext can open the next one.
        app->tap("tlB");
    }
    // Places are drawn at random, so eight scenes are only asked to show more than one.
    EXPECT_GT(placesOfTheRightTile.size(), 1U);
}

TEST_F(TapScene, HomeInMidSceneStopsTheRunAndStoresNothing)
{
    openScene();
    // About 12 s into the scene the alarm is sounding, and going home must cut it off.
    app->wait(11500ms);
    app->tap("btnHome");
    EXPECT_EQ(app->screen(), "gamemenu");
    EXPECT_THAT(heard(), testing::Contains("stopped alarm.mp3"));
    // Carries the clock well past the 15 s limit: a run still alive would play its miss sound.
    app->wait(10s);
    EXPECT_THAT(heard(), testing::IsEmpty());
    EXPECT_FALSE(record("anduserdetails").contains("userPoints"));
}

TEST_F(TapScene, RestartBeginsANewRunWithTheNextLook)
{
    for (int scene = 0; scene < 8; ++scene) {
        openScene();
        // Seven right and the eighth wrong: one short of perfect, so the grade is "verygood" and
        // the legend's button stays away.
        app->tap(scene < 7 ? "tlA" : "tlB");
    }
    app->tap("btnNext");
    EXPECT_EQ(page("mcPerf"), "verygood");
    EXPECT_EQ(text("txtAward"), "+300");
    EXPECT_FALSE(app->shows("mcGift15"));
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "1");
    EXPECT_EQ(page("btnNext"), "next");
    EXPECT_THAT(heard(), testing::Contains("alphabet/default.mp3"));
    openScene();
    EXPECT_EQ(opacities(), (std::vector<double>{1, 1, 1}));
}

} // namespace
} // namespace kavanti
