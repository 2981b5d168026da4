#include "games/game_definition.h"
#include "games/marker_scene.h"
#include "games/set_d_games/set_d_games.h"
#include "kit/button.h"
#include "kit/card.h"
#include "kit/multilingual.h"
#include "stage/label.h"
#include "stage/visit.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

/// The run around a scene, reduced to what it hears of it.
class Host : public SceneHost {
public:
    const Course& course() const override { return course_; }
    std::mt19937& random() override { return random_; }
    void playQuestion() override { log << "question"; }
    void repeatQuestion() override { log << "repeat"; }
    void decide(Answer answer) override { log << (answer == Answer::Right ? "right" : "wrong"); }

    QStringList log;
    // Public so that open() can seed it before a scene is built; the scene gets it by reference
    // through random().
    std::mt19937 random_;

private:
    Course course_{findAssets()};
};

class MarkerScenes : public BareStage {
protected:
    /// January of the months game, with `tiles` tiles.
    MarkerScene& open(int tiles, std::uint32_t seed = 1)
    {
        // Replaces the game's own answering, so the tile count comes from the test and not from
        // the months table.
        game.answering = Marker{.tiles = tiles};
        // Seeding must come before makeScene, or the seed would have no say in how this scene is
        // laid out.
        run.random_.seed(seed);
        // Tests open several scenes on the one page, and named() takes the first visible match, so
        // the last scene has to end first.
        visit.end();
        // The cast holds because the answering was set to a Marker just above.
        auto& scene = static_cast<MarkerScene&>(
            game.answering.makeScene(visit, run, SceneSetup{game, example, 1}));
        run.log.clear();
        return scene;
    }

    // Index 0 gives tlA, index 3 gives tlD.
    Item& tile(int index) { return named("tl" + QString(QChar(u'A' + index))); }
    Item& marker() { return named("tar"); }

    // Skips hidden items and throws when nothing matches, so callers can use the reference without
    // a check.
    Item& named(const QString& name)
    {
        for (Item* item : stage.root().tree()) {
            if (item->objectName() == name && item->isVisible())
                return *item;
        }
        throw std::runtime_error(name.toStdString());
    }

    static QPointF centreOf(const Item& item) { return item.stageBox().center(); }

    /// Picks the marker up by its middle and lets go with its middle at `point`.
    void dropAt(QPointF point)
    {
        stage.pointer().press(centreOf(marker()));
        stage.pointer().move(point);
        stage.pointer().release();
    }

    // In order of letters, not of places: the first value belongs to the right tile.
    std::vector<double> opacities(int tiles)
    {
        std::vector<double> values;
        values.reserve(tiles);
        for (int index = 0; index < tiles; ++index)
            values.push_back(tile(index).opacity());
        return values;
    }

    Host run;
    GameDefinition game = monthsGame();
    // Points into game.scenes, so it has to be declared after game. A test that assigns another
    // game must not use it, nor open(), from then on.
    const GameScene& example = game.scenes.front();
    Item& page = stage.root().add<Item>();
    Visit visit{page};
};

TEST_F(MarkerScenes, TheFirstDropOnATileDecidesAndOnlyTheRightTileStaysBright)
{
    struct Case {
        int tiles;
        int droppedOn;
        QString heard;
        std::vector<double> opacities;
    };
    // With three tiles and a drop on index 2, tlC, the log must read "wrong" and all three stand
    // at 0.5, the right one included. Only a drop on index 0 leaves a tile at 1.
    const std::vector<Case> cases{
        {4, 0, "right", {1, 0.5, 0.5, 0.5}}, {4, 3, "wrong", {0.5, 0.5, 0.5, 0.5}},
        {3, 2, "wrong", {0.5, 0.5, 0.5}},    {2, 0, "right", {1, 0.5}},
        {2, 1, "wrong", {0.5, 0.5}},
    };
    for (const auto& [tiles, droppedOn, heard, expected] : cases) {
        open(tiles);
        const Item& target = tile(droppedOn);
        // Off the tile's middle, so that the snap onto it shows.
        dropAt(target.stageBox().topLeft() + QPointF(20, 20));
        // ElementsAre also fails on a second entry, so one drop must give exactly one decision.
        EXPECT_THAT(run.log, ElementsAre(heard)) << tiles << " tiles, on " << droppedOn;
        EXPECT_EQ(opacities(tiles), expected);
        EXPECT_EQ(centreOf(marker()), centreOf(target));
        // The marker goes by opacity alone; were it made invisible, marker() would throw here.
        EXPECT_EQ(marker().opacity(), 0);
    }
}

TEST_F(MarkerScenes, AMarkerLeftOnNoTileGoesHomeAndTheSceneStaysOpen)
{
    open(4);
    const QPointF home = marker().pos();
    std::vector<QRectF> row;
    row.reserve(4);
    for (int index = 0; index < 4; ++index)
        row.push_back(tile(index).stageBox());
    // Letters are dealt to places at random, so only after sorting are row[0] and row[1]
    // neighbours with a bare gap between them.
    std::ranges::sort(row, {}, &QRectF::left);

    dropAt({100, 200});
    EXPECT_EQ(marker().pos(), home);
    // In the gap between two tiles, which is wider than the marker, it touches neither.
    dropAt({(row[0].right() + row[1].left()) / 2, row[0].center().y()});
    EXPECT_EQ(marker().pos(), home);
    // A tap without moving is tried where the marker stands, and no tile is near it at rest.
    stage.pointer().press(centreOf(marker()));
    stage.pointer().release();
    EXPECT_EQ(marker().pos(), home);
    EXPECT_THAT(run.log, IsEmpty());

    // After three drops that decided nothing, this one must still count. Index 2 is a wrong tile,
    // hence "wrong".
    dropAt(centreOf(tile(2)));
    EXPECT_THAT(run.log, ElementsAre("wrong"));
}

TEST_F(MarkerScenes, TheRepeatButtonAsksAgainOnlyWhileTheSceneIsOpen)
{
    MarkerScene& scene = open(3);
    stage.pointer().press(centreOf(named("btnRepeat")));
    stage.pointer().release();
    EXPECT_THAT(run.log, ElementsAre("repeat"));
    scene.close();
    stage.pointer().press(centreOf(named("btnRepeat")));
    stage.pointer().release();
    // Once closed, the scene must ignore the marker as well as the button. The log is not cleared
    // in between, so the single "repeat" is still the one from before closing.
    dropAt(centreOf(tile(0)));
    EXPECT_THAT(run.log, ElementsAre("repeat"));
}

// A hundred seeds over four places give about 25 turns each for the right tile; the bound of 12
// leaves room for chance but catches a shuffle that favours a place.
TEST_F(MarkerScenes, TheRightTileTakesAnyPlaceInTheOneRow)
{
    std::map<double, int> placesOfRight;
    std::set<std::vector<double>> rows;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        open(4, seed);
        std::vector<double> xs;
        for (int index = 0; index < 4; ++index) {
            xs.push_back(tile(index).x());
            EXPECT_EQ(tile(index).stageBox().top(), tile(0).stageBox().top());
            EXPECT_EQ(tile(index).stageBox().size(), tile(0).stageBox().size());
        }
        // Has to happen before the sort, while xs[0] is still the x of tlA.
        ++placesOfRight[xs[0]];
        std::ranges::sort(xs);
        // Sorted, the four positions are the same list whatever the shuffle, so the set must end
        // with a single row.
        rows.insert(xs);
    }
    EXPECT_EQ(rows.size(), 1) << "the tiles trade the same four places";
    ASSERT_EQ(placesOfRight.size(), 4);
    for (const auto& [place, times] : placesOfRight)
        EXPECT_GT(times, 12) << "the right tile stood at " << place;
}

TEST_F(MarkerScenes, EveryTileShowsAllOfItsMeaningInEachLanguage)
{
    for (const GameDefinition& table : {daysGame(), monthsGame(), greetingsGame()}) {
        // Builds from the table itself rather than through open(), which would override the tile
        // count and show January every time. The inner loop refers into game.scenes, so game must
        // not change until that loop is done.
        game = table;
        for (const GameScene& scene : game.scenes) {
            visit.end();
            game.answering.makeScene(visit, run, SceneSetup{game, scene, 1});
            for (const Language language : allLanguages) {
                // The language is switched on the standing page, so labels are measured again with
                // texts of another length.
                detLang(page, language);
                for (Item* item : page.tree()) {
                    if (const auto* label = dynamic_cast<Label*>(item)) {
                        EXPECT_TRUE(label->fits()) << label->text();
                    }
                }
            }
        }
    }
}

TEST(MarkerRows, StandInsideEveryShapeOfScreenClearOfTheFigure)
{
    // Between the row and the right edge: more than a hairline, as much as the row is from the
    // figure.
    constexpr double margin = 60;
    for (const QSize screen : {QSize(1920, 1080), QSize(1440, 1080), QSize(2520, 1080)}) {
        Stage stage{findAssets(), screen};
        Host run;
        Item& page = stage.root().add<Item>();
        Visit visit{page};
        const SafeArea& safe = stage.safeArea();
        for (const GameDefinition& game : {daysGame(), greetingsGame(), periodsGame()}) {
            SCOPED_TRACE(game.screen.toStdString() + " at " + std::to_string(screen.width()));
            visit.end();
            game.answering.makeScene(visit, run, SceneSetup{game, game.scenes.front(), 1});
            std::vector<QRectF> row;
            for (Item* item : page.tree()) {
                if (item->isVisible() && item->objectName().startsWith("tl"))
                    row.push_back(item->stageBox());
            }
            // Stops here when fewer than two tiles are found, because front() and back() below
            // need a row that is not empty.
            ASSERT_GE(row.size(), 2);
            std::ranges::sort(row, {}, &QRectF::left);
            EXPECT_GE(row.front().left(), safe.left + FigurePlace::reach);
            EXPECT_LE(row.back().right(), safe.right - margin);
            // Each gap must be wider than the marker, so that it can be let go between two tiles
            // without touching either.
            for (std::size_t i = 1; i < row.size(); ++i)
                EXPECT_GT(row[i].left() - row[i - 1].right(), MarkerScene::markerSide);
            EXPECT_GE(row.front().width(), Button::smallest);
        }
    }
}

} // namespace
} // namespace kavanti
