#include "games/marker_scene.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

TileFace faceSaying(const QString& text)
{
    return {.caption = {{text, text, text}}, .picture = {}};
}

class MarkerScenes : public BareStage {
protected:
    MarkerScene& open(int tiles, std::uint32_t seed = 1)
    {
        std::vector<TileFace> faces;
        for (int index = 0; index < tiles; ++index)
            faces.push_back(faceSaying(QString::number(index)));
        random.seed(seed);
        auto& scene = stage.root().add<MarkerScene>(faces, random);
        scene.onAnswer = [this](Verdict verdict) {
            log << (verdict == Verdict::Right ? "right" : "wrong");
        };
        return scene;
    }

    static QPointF centreOf(const Item& item) { return item.stageBox().center(); }

    /// Picks the marker up by its middle and lets go with its middle at `point`.
    void dropAt(MarkerScene& scene, QPointF point)
    {
        stage.pointer().press(centreOf(scene.marker()));
        stage.pointer().move(point);
        stage.pointer().release();
    }

    static std::vector<double> opacities(const MarkerScene& scene)
    {
        std::vector<double> values;
        for (const AnswerTile* tile : scene.tiles())
            values.push_back(tile->opacity());
        return values;
    }

    std::mt19937 random;
};

TEST_F(MarkerScenes, TheFirstDropOnATileAnswersTheScene)
{
    struct Case {
        int tiles;
        int droppedOn;
        QString heard;
        std::vector<double> opacities;
    };
    const std::vector<Case> cases{
        {4, 0, "right", {1, 0.5, 0.5, 0.5}}, {4, 3, "wrong", {0.5, 0.5, 0.5, 0.5}},
        {3, 1, "wrong", {0.5, 0.5, 0.5}},    {2, 0, "right", {1, 0.5}},
        {2, 1, "wrong", {0.5, 0.5}},
    };
    for (const auto& [tiles, droppedOn, heard, expected] : cases) {
        MarkerScene& scene = open(tiles);
        const AnswerTile& tile = *scene.tiles().at(droppedOn);
        // Off the tile's middle, so that the snap onto it shows.
        dropAt(scene, tile.stageBox().topLeft() + QPointF(20, 20));
        EXPECT_THAT(log, ElementsAre(heard)) << tiles << " tiles, on " << droppedOn;
        EXPECT_EQ(opacities(scene), expected);
        EXPECT_EQ(centreOf(scene.marker()), centreOf(tile));
        EXPECT_EQ(scene.marker().opacity(), 0);
        EXPECT_FALSE(scene.isOpen());
        log.clear();
        delete &scene;
    }
}

TEST_F(MarkerScenes, AMarkerLeftOnNoTileGoesHomeAndTheSceneStaysOpen)
{
    MarkerScene& scene = open(4);
    const QPointF home = scene.marker().pos();
    const QRectF first = scene.tiles()[0]->stageBox();
    const QRectF second = scene.tiles()[1]->stageBox();
    const QRectF left = first.left() < second.left() ? first : second;

    dropAt(scene, {100, 200});
    EXPECT_EQ(scene.marker().pos(), home);
    // Into the gap beside a tile: the gap is wider than the marker, so it touches neither side.
    dropAt(scene, {left.right() + MarkerScene::gap / 2, left.center().y()});
    EXPECT_EQ(scene.marker().pos(), home);
    // A tap without moving is tried where the marker stands, which touches no tile.
    stage.pointer().press(centreOf(scene.marker()));
    stage.pointer().release();
    EXPECT_EQ(scene.marker().pos(), home);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(scene.isOpen());

    dropAt(scene, centreOf(*scene.tiles()[2]));
    EXPECT_THAT(log, ElementsAre("wrong"));
}

TEST_F(MarkerScenes, AnAnsweredSceneTakesNoMoreDrops)
{
    MarkerScene& scene = open(3);
    dropAt(scene, centreOf(*scene.tiles()[1]));
    const QPointF lying = scene.marker().pos();
    dropAt(scene, centreOf(*scene.tiles()[0]));
    EXPECT_EQ(scene.marker().pos(), lying);
    EXPECT_THAT(log, ElementsAre("wrong"));
}

TEST_F(MarkerScenes, ATimeOutEndsTheDragInHandAndShowsNoTileAsRight)
{
    MarkerScene& scene = open(4);
    const QPointF onRight = centreOf(*scene.tiles()[0]);
    stage.pointer().press(centreOf(scene.marker()));
    stage.pointer().move(onRight);
    scene.timeOut();
    EXPECT_FALSE(scene.marker().isVisible());
    EXPECT_EQ(opacities(scene), std::vector<double>(4, 0.5));

    const QPointF lying = scene.marker().pos();
    stage.pointer().move({300, 300});
    stage.pointer().release();
    EXPECT_EQ(scene.marker().pos(), lying);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(MarkerScenes, TheRightTileTakesAnyPlaceInOneRowAndNeverTouchesTheMarkerAtRest)
{
    std::map<double, int> placesOfRight;
    std::set<std::vector<double>> rows;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        MarkerScene& scene = open(4, seed);
        std::vector<double> xs;
        for (const AnswerTile* tile : scene.tiles()) {
            xs.push_back(tile->x());
            EXPECT_EQ(tile->y(), scene.tiles()[0]->y());
            EXPECT_EQ(tile->boundingRect(), scene.tiles()[0]->boundingRect());
            EXPECT_FALSE(tile->stageBox().intersects(scene.marker().stageBox()));
        }
        ++placesOfRight[xs[0]];
        std::ranges::sort(xs);
        rows.insert(xs);
        delete &scene;
    }
    EXPECT_EQ(rows.size(), 1) << "the tiles trade places among the same four";
    ASSERT_EQ(placesOfRight.size(), 4);
    for (const auto& [place, times] : placesOfRight)
        EXPECT_GT(times, 25) << "the right tile stood at " << place;
}

} // namespace
} // namespace kavanti
