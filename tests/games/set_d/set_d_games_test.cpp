/*
 * Plays the four games through the whole app, from the menu to the end page, and checks sounds,
 * tiles, grades, points and stored keys. One table row describes each game, and most tests run the
 * same steps over all rows. The tests count on heard() handing over the sounds since its last
 * call, so a call whose result is dropped draws a line under what came before. The right tile is
 * tlA throughout.
 */
#include "stage/label.h"
#include "support/play.h"

#include <QRegularExpression>

namespace kavanti {
namespace {

struct SetDGame {
    QString button;
    QString screen;
    QString folder;
    int scenes;
    // Number of the legend a perfect run leads to: 16 stands for the button mcGift16.
    int legend;
    QString key;
    // Fewest right answers for the grade "good", as veryGoodFrom is for "verygood". A full count
    // of scenes earns "excellent" instead.
    int goodFrom;
    int veryGoodFrom;
};

const std::vector<SetDGame> setD{
    {"mnGamD1", "day", "weeks/", 7, 16, "D0_Complete", 3, 5},
    {"mnGamD2", "mon", "months/", 12, 17, "D1_Complete", 5, 10},
    {"mnGamD3", "time", "period/", 6, 18, "D2_Complete", 3, 5},
    {"mnGamD4", "grt", "greetings/", 10, 19, "D3_Complete", 5, 8},
};

// Taken by position, so the months row has to stay second in the table.
const SetDGame& months = setD[1];

class SetDGames : public Play {
protected:
    void enter(const SetDGame& game, const QString& lingo = "en")
    {
        startAtMenu(lingo);
        app->tap("mnGame");
        // Until the legend drawer has settled at the bottom of the menu.
        app->wait(1s);
        app->tap(game.button);
        ASSERT_EQ(app->screen(), game.screen);
        // Drops the sounds of the menu and of entering, so that a test hears only what follows.
        heard();
    }

    /// Opens the next scene and answers it, right or wrong, with the marker.
    void answer(bool right)
    {
        app->tap("btnNext");
        app->wait(500ms);
        // Even the game with the fewest tiles has two, so tlB is a wrong tile in all four games.
        app->drag("tar", right ? "tlA" : "tlB");
    }

    /// A whole run, the first `right` scenes answered right and the others wrong, to its end page.
    void play(const SetDGame& game, int right)
    {
        for (int scene = 0; scene < game.scenes; ++scene)
            answer(scene < right);
        // After the last scene the same button leads to the end page instead of another scene.
        app->tap("btnNext");
        ASSERT_EQ(app->page(), "end");
    }

    std::vector<double> tileOpacities(int tiles)
    {
        std::vector<double> opacities;
        for (int tile = 0; tile < tiles; ++tile)
            opacities.push_back(app->look(QString("tl") + QChar(u'A' + tile)).opacity);
        return opacities;
    }

    // A key that was not stored comes out as an empty string, which the grades test compares with.
    QString stored(const QString& key) { return record("anduserdetails").value(key).toString(); }
};

TEST_F(SetDGames, APerfectRunAsksEachWordOnceWritesTheKeyAndLeadsToTheLegend)
{
    for (const SetDGame& game : setD) {
        enter(game);
        // Read anew for each game, because earlier games of the loop may have left points; only
        // the gain of 1000 is checked.
        const double pointsBefore = stored("userPoints").toDouble();
        QStringList asked;
        for (int scene = 0; scene < game.scenes; ++scene) {
            app->tap("btnNext");
            EXPECT_FALSE(app->shows("btnNext")) << "hidden while the scene is open";
            app->wait(500ms);
            app->drag("tar", "tlA");
            // Fetched once and kept, since a second call would no longer return these sounds.
            const QStringList sounds = heard();
            for (const QString& sound : sounds) {
                if (sound.startsWith(game.folder))
                    asked << sound;
            }
            EXPECT_TRUE(sounds.contains("MatchSound")) << game.screen << " scene " << scene;
            EXPECT_EQ(app->look("tlA").opacity, 1);
            EXPECT_EQ(app->look("tlB").opacity, 0.5);
        }
        // A word may sound more than once within its scene. After duplicates are removed, as many
        // words as scenes must remain, so no two scenes can share their only word.
        asked.removeDuplicates();
        EXPECT_EQ(asked.size(), game.scenes) << game.screen;

        app->tap("btnNext");
        EXPECT_EQ(page("mcPerf"), "excellent");
        EXPECT_EQ(text("txtAward"), "+1000");
        EXPECT_EQ(stored(game.key), "true");
        EXPECT_EQ(stored("userPoints").toDouble(), pointsBefore + 1000);

        app->tap("mcGift" + QString::number(game.legend));
        EXPECT_EQ(app->screen(), "gallery");
        EXPECT_EQ(app->app().document.notes().txtGalBtn, "mcGift" + QString::number(game.legend));
    }

    // All four keys of the set, with those of the other sets, unlock the last two legends.
    for (const QString& game :
         QString("A0 A1 A2 B0a B0b B0c B0d B0e B1 B2 C0 C1 C2 C3 C4").split(u' '))
        store("anduserdetails." + game + "_Complete=true");
    // The runs above stored this set's four keys and the loop added the others; the app then has
    // to start again before the two summary keys are looked for.
    startAtMenu();
    EXPECT_EQ(stored("setDComplete"), "true");
    EXPECT_EQ(stored("setAllComplete"), "true");
}

TEST_F(SetDGames, GradesChangeAtTheEdgesOfTheirBands)
{
    for (const SetDGame& game : setD) {
        enter(game);
        // For the day game, with limits 3 and 5 and 7 scenes, this plays 2 right for "nicetry", 3
        // and 4 for "good", 5 and 6 for "verygood", and 0 for "ohoh".
        const std::vector<std::tuple<int, QString, QString>> edges{
            {game.goodFrom - 1, "nicetry", "+100"},  {game.goodFrom, "good", "+200"},
            {game.veryGoodFrom - 1, "good", "+200"}, {game.veryGoodFrom, "verygood", "+300"},
            {game.scenes - 1, "verygood", "+300"},   {0, "ohoh", "+0"},
        };
        for (const auto& [right, grade, award] : edges) {
            play(game, right);
            EXPECT_EQ(page("mcPerf"), grade) << game.screen << ", " << right << " right";
            EXPECT_EQ(text("txtAward"), award);
            // Starts a new run in the same game, so the next play() needs no way through the menu.
            app->tap("btnRestart");
        }
        EXPECT_EQ(stored(game.key), "") << "only a perfect run completes the game";
    }
}

TEST_F(SetDGames, TheResultsShowEveryMeaningWholeInEachLanguage)
{
    for (const QString lingo : {"en", "po", "sp"}) {
        for (const SetDGame& game : setD) {
            enter(game, lingo);
            // One right answer and the rest wrong, so the results page is measured with both
            // outcomes on it.
            play(game, 1);
            for (Item* item : app->app().stage.root().tree()) {
                if (const auto* label = dynamic_cast<Label*>(item); label && label->isVisible()) {
                    EXPECT_TRUE(label->fits()) << lingo << ": " << label->text();
                }
            }
        }
    }
}

TEST_F(SetDGames, AWrongDropShowsNoTileAsRightAndTakesNoSecondAnswer)
{
    enter(months);
    answer(false);
    EXPECT_TRUE(heard().contains("MissSound"));
    // All four are dimmed, tlA too, so a miss does not give the answer away.
    EXPECT_EQ(tileOpacities(4), std::vector<double>(4, 0.5));
    EXPECT_EQ(app->look("tar").opacity, 0);
    EXPECT_TRUE(app->shows("btnNext"));

    // The answered scene must stay silent even when the marker is dragged to the right tile.
    app->drag("tar", "tlA");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SetDGames, TimeRunningOutEndsTheDragAndCountsAsWrong)
{
    enter(months);
    app->tap("btnNext");
    app->press(app->pointOf("tar"));
    // The marker is held over the right tile and not let go, so the time-out alone decides, and
    // must decide wrong.
    app->move(app->pointOf("tlA"));
    app->wait(11s);
    EXPECT_TRUE(heard().contains("alarm.mp3"));
    app->wait(4s);
    EXPECT_TRUE(heard().contains("MissSound"));
    EXPECT_FALSE(app->shows("tar"));
    EXPECT_EQ(tileOpacities(4), std::vector<double>(4, 0.5));
    // Letting go after the time-out must not count as a drop.
    app->release();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(app->shows("btnNext"));

    // Starts at 1 because the timed-out scene was the first. The other 11 of 12 are right, which
    // reaches the limit of 10 but is not perfect, hence "verygood".
    for (int scene = 1; scene < months.scenes; ++scene)
        answer(true);
    app->tap("btnNext");
    EXPECT_EQ(page("mcPerf"), "verygood");
}

TEST_F(SetDGames, HomeInMidSceneSilencesTheQuestionAndStoresNothing)
{
    enter(months);
    app->tap("btnNext");
    // Long enough for the question to have begun and short enough for it still to be playing, so
    // that leaving has something to stop.
    app->wait(300ms);
    const QStringList asked = heard().filter(QRegularExpression("^months/"));
    ASSERT_EQ(asked.size(), 1);
    app->tap("btnHome");
    EXPECT_EQ(app->screen(), "gamemenu");
    EXPECT_TRUE(heard().contains("stopped " + asked.front()));
    EXPECT_FALSE(record("anduserdetails").contains("userPoints"));
}

} // namespace
} // namespace kavanti
