#include "support/play.h"

namespace kavanti {
namespace {

enum class Move { Right, Wrong, Wait };

/// A child who opens a game from the game menu and plays it by dragging tiles.
class GameRun : public Play {
protected:
    void openGame(const QString& label)
    {
        startAtMenu();
        app->tap("mnGame");
        app->wait(3s);
        app->app().document.showScreen(label);
        app->wait(100ms);
        ASSERT_EQ(app->screen(), label);
        heard();
    }

    /// Opens the next scene and answers it.
    void play(Move move)
    {
        app->tap("btnNext");
        app->wait(1200ms);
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
        for (int scene = 0; scene < scenes; ++scene)
            play(scene < right ? Move::Right : Move::Wrong);
        app->tap("btnNext");
        app->wait(100ms);
        ASSERT_EQ(app->page(), "end");
    }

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
    for (const Case& game : {Case{"alp", 25, "A0_Complete", "mcGift1"}}) {
        SCOPED_TRACE(game.screen.toStdString());
        openGame(game.screen);
        playRun(game.scenes, game.scenes);
        EXPECT_EQ(page("mcPerf"), "excellent");
        EXPECT_EQ(text("txtAward"), "+1000");
        EXPECT_EQ(user(game.key), "true");
        EXPECT_EQ(user("userPoints"), "1000");
        EXPECT_FALSE(app->shows("mcRes"));

        heard();
        app->tap(game.gift);
        EXPECT_EQ(app->screen(), "gallery");
        EXPECT_EQ(app->app().document.notes().txtGalBtn, game.gift);
        EXPECT_THAT(heard(), testing::Not(testing::Contains("stopped gameEnd2")));
    }
}

TEST_F(GameRun, GradesChangeAtTheEdgesOfTheirBands)
{
    struct Case {
        int right;
        QString grade;
        QString award;
    };
    openGame("alp");
    int total = 0;
    for (const Case& edge :
         {Case{0, "ohoh", "+0"}, Case{1, "nicetry", "+100"}, Case{10, "nicetry", "+100"},
          Case{11, "good", "+200"}, Case{20, "good", "+200"}, Case{21, "verygood", "+300"},
          Case{24, "verygood", "+300"}}) {
        SCOPED_TRACE(edge.right);
        playRun(25, edge.right);
        EXPECT_EQ(page("mcPerf"), edge.grade);
        EXPECT_EQ(text("txtAward"), edge.award);
        total += edge.award.toInt();
        EXPECT_EQ(user("userPoints"), QString::number(total));
        EXPECT_EQ(page("ch"), edge.right == 0 ? "sad" : "joy");
        EXPECT_TRUE(app->shows("mcRes"));
        EXPECT_FALSE(app->shows("mcGift1"));
        EXPECT_FALSE(record("anduserdetails").contains("A0_Complete"));
        app->tap("btnRestart");
    }
}

TEST_F(GameRun, TheTimerWarnsRingsAndEndsTheScene)
{
    openGame("alp");
    app->tap("btnNext");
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
    app->move(home.center() + QPointF(0, -60));
    app->release();
    EXPECT_EQ(box("tlB"), home);
    EXPECT_FALSE(app->shows("btnNext"));

    heard();
    app->drag("tlB", "tar");
    EXPECT_THAT(heard(), testing::ElementsAre("MissSound"));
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
    app->tap("btnNext");
    EXPECT_THAT(heard(), testing::Not(testing::Contains("stopped gameEnd2")));
}

TEST_F(GameRun, HomeInMidSceneStopsTheSoundsAndStoresNothing)
{
    openGame("alp");
    app->tap("btnNext");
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

} // namespace
} // namespace kavanti
