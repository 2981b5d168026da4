/*
 * Checks seven games, the body parts and household ones and set C, in two ways. Some tests play
 * them in the app, through openGame() and answer(), and look at marks, sounds and the stored
 * record. The others read the game definitions and the course directly, to check grade bands,
 * pictures and the choice of wrong tiles for all scenes without playing them. The table of games
 * drives the played tests and definitions() the rest, so both have to name the same seven screens.
 */
#include "games/body_object_games/definitions.h"
#include "games/set_c_games/definitions.h"
#include "kit/button.h"
#include "platform/desktop/desktop.h"
#include "support/play.h"

namespace kavanti {
namespace {

enum class Kind { Drag, Tap };

// What a played test has to know of a game: how its tiles are answered, how many scenes lead to
// the end page, and the key and legend that a perfect run earns.
struct Game {
    QString screen;
    Kind kind;
    int scenes;
    QString key;
    int legend;
};

const std::vector<Game> games{
    {"bp", Kind::Tap, 28, "B1_Complete", 9},    {"item", Kind::Drag, 25, "B2_Complete", 10},
    {"fam", Kind::Drag, 12, "C0_Complete", 11}, {"ani", Kind::Drag, 31, "C1_Complete", 12},
    {"pro", Kind::Drag, 12, "C2_Complete", 13}, {"pla", Kind::Drag, 12, "C3_Complete", 14},
    {"dir", Kind::Tap, 8, "C4_Complete", 15},
};

// Each game listed here also needs its row in the table of grade edges below, where at() throws
// for an unknown screen.
std::vector<GameDefinition> definitions()
{
    return {bodyPartGame(),    householdGame(), familyGame(),    animalsGame(),
            professionsGame(), placesGame(),    directionsGame()};
}

/// A child who plays the games of household things and of set C from the game menu.
class SetBCGames : public Play {
protected:
    // Shows the screen by its label instead of tapping a menu button, so no table of buttons is
    // needed. It still passes through the game menu first, so that the game is entered from there.
    void openGame(const QString& label)
    {
        startAtMenu();
        app->tap("mnGame");
        app->wait(3s);
        app->app().document.showScreen(label);
        app->wait(100ms);
        ASSERT_EQ(app->screen(), label);
    }

    // In a drag game the tile counts once it is let go on the box; in a tap game the tap on the
    // tile is itself the answer. The tile tlA is the right one in both kinds.
    void answer(Kind kind, const QString& tile)
    {
        app->tap("btnNext");
        app->wait(1200ms);
        if (kind == Kind::Drag)
            app->drag(tile, "tar");
        else
            app->tap(tile);
        app->wait(300ms);
    }

    QString user(const QString& key) { return record("anduserdetails")[key].toString(); }

    /// What marks a part on the body game's child: hint markers, pointer arrows and close-ups.
    std::set<QString> bodyMarks()
    {
        // As a set, the marks compare equal whatever order look() lists them in. The buttons for
        // home and next are on the page in any case and mark no part of the body.
        std::set<QString> shown;
        for (const Sight& sight : app->look()) {
            if (sight.name.startsWith("hint") || sight.name.startsWith("arr") ||
                (sight.name.startsWith("btn") && sight.name != "btnHome" &&
                 sight.name != "btnNext"))
                shown.insert(sight.name);
        }
        return shown;
    }
};

TEST_F(SetBCGames, APerfectRunWritesTheKeyPaysAndLeadsToItsLegend)
{
    for (const Game& game : games) {
        SCOPED_TRACE(game.screen.toStdString());
        // The app is closed before its data folder is emptied, so that it cannot hold or write the
        // old record. Each game then starts from nothing, which is why the points below are 1000
        // and not a growing sum.
        app.reset();
        ASSERT_TRUE(QDir(data.path()).removeRecursively() && QDir().mkpath(data.path()));
        openGame(game.screen);
        for (int scene = 0; scene < game.scenes; ++scene)
            answer(game.kind, "tlA");
        app->tap("btnNext");
        app->wait(100ms);
        ASSERT_EQ(app->page(), "end");
        EXPECT_EQ(page("mcPerf"), "excellent");
        EXPECT_EQ(text("txtAward"), "+1000");
        EXPECT_EQ(user(game.key), "true");
        EXPECT_EQ(user("userPoints"), "1000");
        EXPECT_FALSE(app->shows("mcRes"));
        // The legend won comes into view, ready to share.
        app->wait(3s);
        // The share button and the gift are both built from the legend's number: for "bp" they are
        // btnShrGal9b and mcGift9.
        EXPECT_TRUE(app->shows("btnShrGal" + QString::number(game.legend) + "b"));

        const QString gift = "mcGift" + QString::number(game.legend);
        app->tap(gift);
        EXPECT_EQ(app->screen(), "gallery");
        EXPECT_EQ(app->app().document.notes().txtGalBtn, gift);
    }
}

TEST_F(SetBCGames, TheBodyIsMarkedAfreshInEveryScene)
{
    openGame("bp");
    const auto marks = [this] { return bodyMarks(); };
    app->tap("btnNext");
    const std::set<QString> missed = marks();
    ASSERT_FALSE(missed.empty());
    app->tap("tlB");
    // A wrong tap leaves the marks as they are, so the child can still see which part was asked.
    EXPECT_EQ(marks(), missed);

    // What the miss left marked is gone from the next scene, which marks its own part alone.
    app->tap("btnNext");
    const std::set<QString> asked = marks();
    ASSERT_FALSE(asked.empty());
    for (const QString& mark : asked)
        EXPECT_FALSE(missed.contains(mark)) << mark.toStdString();
    heard();
    app->tap("tlA");
    EXPECT_TRUE(marks().empty());
    // The start page's prompt may still be playing; the word cuts it.
    const QStringList sounds = heard();
    // The word has to be the last sound, whatever was cut before it. With no sounds at all,
    // value() is asked for index -1 and gives an empty string, so the check fails without reading
    // outside the list.
    EXPECT_TRUE(sounds.value(sounds.size() - 1).startsWith("bodyparts/"));
    EXPECT_FALSE(sounds.contains("MatchSound"));
}

TEST_F(SetBCGames, TheTapGamesDemonstrationsTapTheWordForWhatTheyShow)
{
    // What a tap game's question shows: the marks on the body game's child, and the place where
    // the directions game's child stands.
    const std::map<QString, std::function<std::set<QString>()>> questions{
        {"bp", [this] { return bodyMarks(); }},
        {"dir", [this] { return std::set<QString>{page("mcDirFigure")}; }},
    };
    for (const Game& game : games) {
        if (game.kind != Kind::Tap)
            continue;
        SCOPED_TRACE(game.screen.toStdString());
        app.reset();
        ASSERT_TRUE(QDir(data.path()).removeRecursively() && QDir().mkpath(data.path()));
        openGame(game.screen);
        // A further tap game needs its own entry in this map, as at() throws for a screen it does
        // not know.
        const auto question = questions.at(game.screen);
        // Taken before the first tap on btnNext, so this is what the demonstration on the start
        // page shows and not yet a scene.
        const std::set<QString> shown = question();
        ASSERT_FALSE(shown.empty());
        // Where the hand's finger comes down, once it has reached its word.
        app->wait(2100ms);
        std::vector<Sight> tiles;
        std::optional<QPointF> finger;
        // The demonstration's tiles are buttons without a name, so they cannot be looked up like
        // tlA. The test walks the whole tree of items and picks out the visible ones by type and
        // empty name, and the hand by its picture.
        for (Item* item : app->app().stage.root().tree()) {
            if (!item->isVisible())
                continue;
            const Sight sight = sightOf(*item);
            if (sight.picture == "games/hand")
                finger = sight.box.topLeft() + QPointF(sight.box.width() * 0.3, 0);
            else if (dynamic_cast<Button*>(item) && sight.name.isEmpty())
                tiles.push_back(sight);
        }
        ASSERT_TRUE(finger);
        // The finger's word is the tile whose box holds the fingertip. Without a hand or a tile
        // under it the assertions end the test, since the loop below reads both.
        const auto tapped = std::ranges::find_if(
            tiles, [&finger](const Sight& tile) { return tile.box.contains(*finger); });
        ASSERT_NE(tapped, tiles.end());

        // The scene that shows the same is answered by that word.
        bool found = false;
        // Scenes come in an unknown order, so they are played until one shows the same as the
        // demonstration. The right tile is tapped in each, because btnNext leads on only from an
        // answered scene.
        for (int scene = 0; scene < game.scenes && !found; ++scene) {
            app->tap("btnNext");
            app->wait(1200ms);
            found = question() == shown;
            if (found) {
                EXPECT_EQ(text("tlA"), tapped->text);
            }
            app->tap("tlA");
            app->wait(300ms);
        }
        EXPECT_TRUE(found) << "no scene shows what the demonstration shows";
    }
}

TEST_F(SetBCGames, GradesChangeAtTheEdgesOfEachGamesBands)
{
    // The last score of "nice try" and of "good", and the last short of perfect.
    const std::map<QString, std::array<int, 3>> edges{
        {"bp", {10, 20, 27}}, {"item", {10, 20, 24}}, {"fam", {4, 9, 11}}, {"ani", {10, 20, 30}},
        {"pro", {4, 9, 11}},  {"pla", {4, 9, 11}},    {"dir", {3, 5, 7}},
    };
    // For "bp", with 28 scenes, the row {10, 20, 27} means 1 to 10 right is a nice try, 11 to 20
    // good, 21 to 27 very good and 28 excellent. Each edge is tested along with the score just
    // above it.
    for (const GameDefinition& game : definitions()) {
        SCOPED_TRACE(game.screen.toStdString());
        const auto [lastNiceTry, lastGood, lastVeryGood] = edges.at(game.screen);
        const int perfect = game.perfect();
        // Ties the table to the definition: a game that gains or loses a scene fails here until
        // its row is brought up to date.
        EXPECT_EQ(lastVeryGood + 1, perfect);
        EXPECT_EQ(game.grades.of(0, perfect), Grade::OhOh);
        EXPECT_EQ(game.grades.of(1, perfect), Grade::NiceTry);
        EXPECT_EQ(game.grades.of(lastNiceTry, perfect), Grade::NiceTry);
        EXPECT_EQ(game.grades.of(lastNiceTry + 1, perfect), Grade::Good);
        EXPECT_EQ(game.grades.of(lastGood, perfect), Grade::Good);
        EXPECT_EQ(game.grades.of(lastGood + 1, perfect), Grade::VeryGood);
        EXPECT_EQ(game.grades.of(lastVeryGood, perfect), Grade::VeryGood);
        EXPECT_EQ(game.grades.of(perfect, perfect), Grade::Excellent);
    }
}

TEST_F(SetBCGames, EveryPictureTileHasItsPicture)
{
    const QDir assets = findAssets();
    const Course course(assets);
    for (const GameDefinition& game : definitions()) {
        // The tap games are answered with words, so their tiles need no picture.
        if (game.screen == "dir" || game.screen == "bp")
            continue;
        for (const GameScene& scene : game.scenes) {
            // The question's own word stands on the right tile, so together with the wrong ones it
            // makes up all the tiles of the scene.
            for (const Sound& word : QList<Sound>{scene.question} +
                                         QList<Sound>(scene.wrong.begin(), scene.wrong.end())) {
                const QString picture = course.word(word).picture;
                EXPECT_TRUE(assets.exists("pictures/" + picture + ".svg")) << word.toStdString();
            }
        }
    }
}

TEST_F(SetBCGames, NoWrongTileIsAlsoRight)
{
    // Words of which one may be taken for the other, so they never share a scene.
    const auto word = [](const char* name) { return QString(name) + ".mp3"; };
    // The order within a pair does not matter, as the check below tries it both ways round.
    const std::vector<std::pair<QString, QString>> akin{
        {word("bodyparts/leg"), word("bodyparts/feet")},
        {word("bodyparts/hand"), word("bodyparts/arm")},
        {word("bodyparts/hand"), word("bodyparts/finger")},
        {word("bodyparts/hand"), word("bodyparts/wrist")},
        {word("bodyparts/mouth"), word("bodyparts/lips")},
        {word("bodyparts/mouth"), word("bodyparts/tooth")},
        {word("bodyparts/mouth"), word("bodyparts/tongue")},
        {word("bodyparts/head"), word("bodyparts/hair")},
        {word("bodyparts/stomach"), word("bodyparts/navel")},
        {word("family/male"), word("family/husband")},
        {word("family/male"), word("family/father")},
        {word("family/husband"), word("family/father")},
        {word("family/female"), word("family/wife")},
        {word("family/female"), word("family/mother")},
        {word("family/wife"), word("family/mother")},
        {word("family/adult"), word("family/parents")},
        {word("family/child"), word("family/children")},
        {word("trades/business"), word("trades/trader")},
        {word("animals/sheep"), word("animals/ram")},
        {word("animals/monkey"), word("animals/gorilla")},
        {word("items/clothes"), word("items/socks")},
        {word("items/shoe"), word("items/socks")},
        {word("items/fan"), word("items/ac")},
        {word("directions/dir_08"), word("directions/dir_03")},
        {word("directions/dir_08"), word("directions/dir_04")},
    };
    // Any two of these exclude each other, which as pairs would take ten more rows above.
    const QStringList birds{word("animals/bird"), word("animals/chicken"), word("animals/duck"),
                            word("animals/turkey"), word("animals/vulture")};
    const Course course(findAssets());
    for (const GameDefinition& game : definitions()) {
        for (const GameScene& scene : game.scenes) {
            SCOPED_TRACE(scene.question.toStdString());
            // Each wrong word is held against the question alone. Two akin words may therefore
            // stand side by side as wrong tiles, since neither of them is the answer.
            for (const Sound& wrong : scene.wrong) {
                EXPECT_NE(wrong, scene.question);
                // Two different sound files can stand for words written alike in the course, and a
                // child could not tell such tiles apart.
                EXPECT_NE(course.word(wrong).yoruba, course.word(scene.question).yoruba);
                EXPECT_FALSE(birds.contains(wrong) && birds.contains(scene.question));
                for (const auto& [one, other] : akin) {
                    EXPECT_FALSE((wrong == one && scene.question == other) ||
                                 (wrong == other && scene.question == one))
                        << wrong.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace kavanti
