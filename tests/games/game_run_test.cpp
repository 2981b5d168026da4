/*
 * Plays the drag games from the game menu to the end page and checks what the child sees, hears
 * and has stored. A test opens a game with openGame(), answers scenes one by one with play() or a
 * whole run with playRun(), and then reads the page, the sounds or the user's record. heard()
 * empties the list of sounds as it returns it, so a bare call marks the point from which the next
 * one listens. The record outlives a restart of the app within a test, so points add up from game
 * to game.
 */
#include "support/play.h"

namespace kavanti {
namespace {

enum class Move { Right, Wrong, Wait };

/// The button of the game menu that opens a game.
QString menuButtonOf(const QString& label)
{
    // Built once on first use. A label that is not listed makes at() throw, which fails the test
    // at once instead of tapping a button with an empty name.
    static const std::map<QString, QString> buttons{
        {"alp", "mnGamA1"},  {"wd1", "mnGamA2"},  {"wd2", "mnGamA3"},
        {"num1", "mnGamB1"}, {"num2", "mnGamB2"}, {"num3", "mnGamB3"},
        {"num4", "mnGamB4"}, {"num5", "mnGamB5"}, {"item", "mnGamB7"}};
    return buttons.at(label);
}

/// A child who opens a game from the game menu and plays it by dragging tiles.
class GameRun : public Play {
protected:
    // The three seconds let the legend drawer slide shut, since it stands open over the menu at
    // first. The sounds of the way here are dropped at the end, so the test hears the game alone.
    void openGame(const QString& label)
    {
        startAtMenu();
        app->tap("mnGame");
        app->wait(3s);
        app->tap(menuButtonOf(label));
        ASSERT_EQ(app->screen(), label);
        heard();
    }

    /// Opens the next scene and answers it.
    void play(Move move)
    {
        // In these games tlA carries the right answer and tlB a wrong one, wherever they stand on
        // the screen. Waiting 14 seconds on top of the 1.2 already gone outlasts the scene's 15
        // seconds, so the timer ends it.
        app->tap("btnNext");
        app->wait(1200ms);
        expectTilesApart();
        if (move == Move::Right)
            app->drag("tlA", "tar");
        else if (move == Move::Wrong)
            app->drag("tlB", "tar");
        else
            app->wait(14s);
        app->wait(300ms);
    }

    /// Plays a whole run with `right` scenes right and the rest wrong, and opens the end page.
    void playRun(int scenes, int right)
    {
        // The right answers come first: with 25 scenes and 3 right, scenes 0 to 2 get tlA and the
        // other 22 get tlB. The tap on btnNext after the last scene opens the end page instead of
        // another scene.
        for (int scene = 0; scene < scenes; ++scene)
            play(scene < right ? Move::Right : Move::Wrong);
        app->tap("btnNext");
        app->wait(100ms);
        ASSERT_EQ(app->page(), "end");
    }

    /// No two tiles of a scene look alike, so no wrong tile is also right; and none touches the
    /// box before it is dragged, so only the tile let go can answer.
    void expectTilesApart()
    {
        QStringList faces;
        for (const QString tile : {"tlA", "tlB", "tlC"}) {
            const Sight sight = app->look(tile);
            // A tile's face is its picture or, without one, its text. Two tiles with neither would
            // both count as empty and fail the check for three different faces.
            faces << sight.picture.value_or(sight.text.value_or(""));
            EXPECT_FALSE(sight.box.intersects(box("tar"))) << tile.toStdString();
        }
        faces.removeDuplicates();
        EXPECT_EQ(faces.size(), 3) << faces.join(", ").toStdString();
    }

    // A key that was never stored reads as an empty string, which toInt() turns into 0.
    QString user(const QString& key) { return record("anduserdetails")[key].toString(); }
};

TEST_F(GameRun, APerfectRunWritesTheKeyPaysAndLeadsToItsLegend)
{
    struct Case {
        QString screen;
        int scenes;
        QString key;
        QString gift;
    };
    // Grows with each game because the stored points carry over when openGame() starts the app
    // again: 1000 after the first game, 8000 after the eighth.
    int total = 0;
    for (const Case& game :
         {Case{"alp", 25, "A0_Complete", "mcGift1"}, Case{"wd1", 20, "A1_Complete", "mcGift2"},
          Case{"wd2", 20, "A2_Complete", "mcGift3"}, Case{"num1", 10, "B0a_Complete", "mcGift4"},
          Case{"num2", 10, "B0b_Complete", "mcGift5"}, Case{"num3", 10, "B0c_Complete", "mcGift6"},
          Case{"num4", 10, "B0d_Complete", "mcGift7"},
          Case{"num5", 10, "B0e_Complete", "mcGift8"}}) {
        SCOPED_TRACE(game.screen.toStdString());
        total += 1000;
        openGame(game.screen);
        playRun(game.scenes, game.scenes);
        EXPECT_EQ(page("mcPerf"), "excellent");
        EXPECT_EQ(text("txtAward"), "+1000");
        EXPECT_EQ(user(game.key), "true");
        EXPECT_EQ(app->app().document.notes().txtChk.at(game.key), "true");
        EXPECT_EQ(user("userPoints"), QString::number(total));
        EXPECT_FALSE(app->shows("mcRes"));
        // The legend won comes into view, ready to share.
        app->wait(3s);
        // The gift and the share button bear the same legend number, so mcGift4 gives btnShrGal4b.
        EXPECT_TRUE(app->shows(QString(game.gift).replace("mcGift", "btnShrGal") + "b"));

        heard();
        app->tap(game.gift);
        EXPECT_EQ(app->screen(), "gallery");
        EXPECT_EQ(app->app().document.notes().txtGalBtn, game.gift);
        // The end page's jingle gameEnd2 may play on into the gallery; leaving by the gift must
        // not cut it.
        EXPECT_THAT(heard(), testing::Not(testing::Contains("stopped gameEnd2")));
    }
}

TEST_F(GameRun, GradesChangeAtTheEdgesOfTheirBands)
{
    struct Case {
        int right;
        QString grade;
    };
    struct Game {
        QString screen;
        QString lesson;
        int scenes;
        std::vector<Case> edges;
    };
    // Scores stand on both sides of each change of grade. With 25 scenes, 1 to 10 right is
    // "nicetry", 11 to 20 "good" and 21 to 24 "verygood"; the perfect score belongs to the test
    // above.
    for (const Game& game :
         {Game{"alp",
               "lesAlp",
               25,
               {{0, "ohoh"},
                {1, "nicetry"},
                {10, "nicetry"},
                {11, "good"},
                {20, "good"},
                {21, "verygood"},
                {24, "verygood"}}},
          Game{"wd1",
               "lesTon",
               20,
               {{9, "nicetry"}, {10, "good"}, {15, "good"}, {16, "verygood"}, {19, "verygood"}}},
          Game{"num3",
               "lesNum",
               10,
               {{4, "nicetry"}, {5, "good"}, {7, "good"}, {8, "verygood"}, {9, "verygood"}}}}) {
        openGame(game.screen);
        const std::map<QString, int> awards{
            {"ohoh", 0}, {"nicetry", 100}, {"good", 200}, {"verygood", 300}};
        // Read afresh for each game, because the last run of the game before, with one right
        // answer, paid 100 points that its own total did not count.
        int total = user("userPoints").toInt();
        for (const Case& edge : game.edges) {
            SCOPED_TRACE(QString("%1 %2").arg(game.screen).arg(edge.right).toStdString());
            playRun(game.scenes, edge.right);
            EXPECT_EQ(page("mcPerf"), edge.grade);
            EXPECT_EQ(text("txtAward"), "+" + QString::number(awards.at(edge.grade)));
            total += awards.at(edge.grade);
            EXPECT_EQ(user("userPoints"), QString::number(total));
            EXPECT_EQ(page("ch"), edge.right == 0 ? "sad" : "joy");
            EXPECT_TRUE(app->shows("mcRes"));
            EXPECT_THAT(shownOf({"mcGift1", "mcGift2", "mcGift6"}), testing::IsEmpty());
            app->tap("btnRestart");
        }
        // None of these runs was perfect, so no game may have been marked as complete, however
        // many points were paid.
        for (const QString& key : record("anduserdetails").keys())
            EXPECT_FALSE(key.endsWith("_Complete")) << key.toStdString();

        // And from the end page, back to the lesson of the game's topic.
        playRun(game.scenes, 1);
        app->tap("btnLearn");
        EXPECT_EQ(app->screen(), game.lesson);
    }
}

TEST_F(GameRun, TheTimerWarnsRingsAndEndsTheScene)
{
    openGame("alp");
    app->tap("btnNext");
    // The count starts from 15 and stays blank until the first second is over: 14 after 1 second,
    // 8 after 7, 4 after 11 and 0 after 15.
    EXPECT_EQ(text("txtTimer"), "");
    app->wait(1s);
    EXPECT_EQ(text("txtTimer"), "14");
    app->wait(6s);
    EXPECT_EQ(text("txtTimer"), "8");
    EXPECT_EQ(page("timerBar"), "warning");
    heard();
    app->wait(4s);
    EXPECT_EQ(text("txtTimer"), "4");
    EXPECT_EQ(page("timerBar"), "alarm");
    EXPECT_THAT(heard(), testing::Contains("alarm.mp3"));

    // A tile still held when time runs out goes with the others, and its release is no answer.
    app->press(app->pointOf("tlA"));
    app->move(app->pointOf("tar"));
    app->wait(4s);
    EXPECT_EQ(text("txtTimer"), "0");
    EXPECT_EQ(page("timerBar"), "timeup");
    EXPECT_THAT(heard(), testing::ElementsAre("MissSound"));
    EXPECT_EQ(shownOf({"tlA", "tlB", "tlC", "btnNext"}), QStringList{"btnNext"});
    EXPECT_EQ(page("ch"), "sad");
    app->release();
    // Long after the end nothing more may sound, neither for the tile let go late nor for the
    // timer, which stays at 0.
    app->wait(20s);
    EXPECT_THAT(heard(), testing::IsEmpty());
    EXPECT_EQ(text("txtTimer"), "0");
}

TEST_F(GameRun, AMissIsMarkedAndABoxMissedSendsTheTilesHome)
{
    openGame("alp");
    app->tap("btnNext");
    app->wait(500ms);
    const QRectF home = box("tlB");
    app->press(app->pointOf("tlB"));
    // Let go 60 units above its place, the tile is not over the box. That is no answer, so the
    // tile returns and btnNext stays hidden.
    app->move(home.center() + QPointF(0, -60));
    app->release();
    EXPECT_EQ(box("tlB"), home);
    EXPECT_FALSE(app->shows("btnNext"));

    heard();
    app->drag("tlB", "tar");
    EXPECT_THAT(heard(), testing::ElementsAre("MissSound"));
    // A wrong tile is drawn to the middle of the box and stays there, while the box itself fades
    // out and the other two tiles go.
    EXPECT_EQ(box("tlB").center(), box("tar").center());
    EXPECT_EQ(app->look("tar").opacity, 0);
    EXPECT_EQ(shownOf({"tlA", "tlC", "mcWrong", "mcRight", "btnNext"}),
              (QStringList{"mcWrong", "btnNext"}));
    EXPECT_EQ(page("ch"), "sad");

    // The scene is over: its tiles and its repeat button take nothing more.
    app->drag("tlB", "btnRepeat");
    app->tap("btnRepeat");
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(GameRun, RestartKeepsTheNextLookAndLetsTheJinglePlayOn)
{
    openGame("alp");
    EXPECT_EQ(page("btnNext"), "start");
    playRun(25, 3);
    heard();
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "1");
    EXPECT_EQ(page("btnNext"), "next");
    EXPECT_FALSE(app->shows("mcProgBar"));
    // The sounds since the end page are checked together, so neither the restart nor the opening
    // of the next scene may have stopped the jingle.
    app->tap("btnNext");
    EXPECT_THAT(heard(), testing::Not(testing::Contains("stopped gameEnd2")));
}

TEST_F(GameRun, HomeInMidSceneStopsTheSoundsAndStoresNothing)
{
    openGame("alp");
    app->tap("btnNext");
    // The alarm has begun by the eleventh second and the scene lasts 15, so the child leaves while
    // it is ringing.
    app->wait(11500ms);
    heard();
    app->tap("btnHome");
    EXPECT_EQ(app->screen(), "gamemenu");
    const QStringList sounds = heard();
    EXPECT_TRUE(sounds.contains("stopped alarm.mp3")) << sounds.join(", ").toStdString();
    EXPECT_FALSE(record("anduserdetails").contains("userPoints"));
}

TEST_F(GameRun, EveryRunAsksEverySceneOnceInANewOrder)
{
    openGame("alp");
    QStringList first;
    for (int scene = 0; scene < 25; ++scene) {
        play(Move::Right);
        first << app->page();
    }
    QStringList sorted = first;
    std::ranges::sort(sorted, {}, [](const QString& page) { return page.toInt(); });
    QStringList pages;
    for (int page = 11; page <= 35; ++page)
        pages << QString::number(page);
    // The 25 scenes have the pages 11 to 35. Equal lists rule out both a scene asked twice and one
    // left out.
    EXPECT_EQ(sorted, pages);

    app->tap("btnNext");
    app->tap("btnRestart");
    QStringList second;
    for (int scene = 0; scene < 25; ++scene) {
        play(Move::Wrong);
        second << app->page();
    }
    EXPECT_NE(first, second);
}

TEST_F(GameRun, EachSceneMarksItsOwnCellWhateverItsTurn)
{
    // The sound asked picks out one scene by its question, and the cell is the mark on the end
    // page that belongs to that scene.
    struct Case {
        QString screen;
        int scenes;
        Sound asked;
        QString cell;
    };
    for (const Case& game :
         {Case{"alp", 25, "letter/gb.mp3", "alpgb"}, Case{"num2", 10, "numbers/eleven.mp3", "num1"},
          Case{"wd2", 20, "objects/headtie.mp3", "wd16"},
          Case{"item", 25, "items/soap.mp3", "alpy"}}) {
        SCOPED_TRACE(game.screen.toStdString());
        openGame(game.screen);
        for (int scene = 0; scene < game.scenes; ++scene) {
            app->tap("btnNext");
            const QStringList opened = heard();
            // Opening a scene gives exactly the click and then the question. The assertion also
            // guards the reads of opened[1] below.
            ASSERT_THAT(opened, testing::ElementsAre("corkPop2", testing::_));
            app->wait(300ms);
            app->tap("btnRepeat");
            // Later than its first moment, a repeat starts the question again.
            EXPECT_THAT(heard(), testing::ElementsAre("stopped " + opened[1], opened[1]));
            // Only the scene with the chosen question is answered rightly. Its cell must then read
            // "right" at whatever turn it came, and one right answer makes the grade "nicetry".
            const bool asked = opened[1] == game.asked;
            app->drag(asked ? "tlA" : "tlC", "tar");
            heard();
        }
        app->tap("btnNext");
        EXPECT_EQ(page(game.cell), "right");
        EXPECT_EQ(page("mcPerf"), "nicetry");
    }
}

TEST_F(GameRun, TheLastGameWonUnlocksTheFinalLegendsOnTheWayHome)
{
    // These are the keys of all the other games; A0_Complete is the one missing, and the perfect
    // run of "alp" below supplies it.
    for (const QString key : {"A1", "A2", "B0a", "B0b", "B0c", "B0d", "B0e", "B1", "B2", "C0", "C1",
                              "C2", "C3", "C4", "D0", "D1", "D2", "D3"})
        store("anduserdetails." + key + "_Complete=true");
    openGame("alp");
    playRun(25, 25);
    // The last win alone does not write the final key. It appears on the way from the end page
    // through the game menu to the menu.
    EXPECT_FALSE(record("anduserdetails").contains("setAllComplete"));
    taps({"btnHome", "btnHomeGame"});
    EXPECT_EQ(app->screen(), "menu");
    EXPECT_EQ(user("setAComplete"), "true");
    EXPECT_EQ(user("setAllComplete"), "true");
}

} // namespace
} // namespace kavanti
