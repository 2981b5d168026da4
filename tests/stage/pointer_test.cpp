/*
 * Sends strokes to the stage, straight through its pointer or as window events, and compares the
 * log of what the tile and the swipe subscription report. Strokes outside the tile log swipes
 * alone. Where a test checks several strokes, it empties the log between them so that each is
 * judged by itself.
 */
#include "stage/text_field.h"
#include "stage/window.h"
#include "support/bare_stage.h"

#include <QTest>

namespace kavanti {
namespace {

class Pointing : public BareStage {
protected:
    Pointing()
    {
        tile.onTap(note("tap"));
        tile.onRelease(note("release"));
    }

    void stroke(QPointF from, QPointF to)
    {
        stage.pointer().press(from);
        stage.pointer().move(to);
        stage.pointer().release();
    }

    Item& tile = stage.root().add<Item>(QRectF(100, 100, 600, 600));
    // Kept as a member so that the subscription lasts as long as the test.
    Subscription swipes = stage.pointer().swiped.subscribe([this](Swipe way) {
        // The names are picked by the enumerator's value, so their order must match that of Swipe.
        log << QStringList{"left", "right", "up", "down"}[static_cast<int>(way)];
    });
};

TEST_F(Pointing, AStrokeIsATapOrASwipeOrNothing)
{
    // The tile spans 100 to 700 on both axes. A finger that ends at 710 still taps, while one at
    // 790 is too far out for a tap and, having moved 95, too short for a swipe. A stroke that
    // begins outside the tile makes no tap even if it ends inside.
    const std::vector<std::tuple<QPointF, QPointF, QStringList>> cases{
        {{400, 400}, {400, 400}, {"release", "tap"}},
        {{400, 400}, {480, 440}, {"release", "tap"}},
        {{695, 400}, {710, 400}, {"release", "tap"}},
        {{695, 400}, {790, 400}, {"release"}},
        {{790, 400}, {695, 400}, {}},
        {{400, 400}, {150, 450}, {"release", "left"}},
        {{400, 400}, {450, 150}, {"release", "up"}},
        {{900, 400}, {1200, 400}, {"right"}},
        {{900, 400}, {900, 700}, {"down"}},
    };
    for (const auto& [from, to, expected] : cases) {
        stroke(from, to);
        EXPECT_EQ(std::exchange(log, {}), expected) << from << to;
    }
}

TEST_F(Pointing, ADragMovesItsItemAndIsNeitherTapNorSwipe)
{
    tile.setDraggable(true);
    stroke({400, 400}, {1400, 500});
    // The tile moves by the whole stroke, 1000 across and 100 down, from its place at (100, 100).
    EXPECT_EQ(tile.pos(), QPointF(1100, 200));
    EXPECT_THAT(log, ElementsAre("release"));
}

TEST_F(Pointing, ATapPassesThroughSceneryAndGoesOnToTheItemsAround)
{
    tile.add<Item>(QRectF(0, 0, 100, 100)).onTap(note("inner"));
    stage.root().add<Item>(stageRect);
    auto& hidden = stage.root().add<Item>(stageRect);
    hidden.onTap(note("hidden"));
    hidden.hide();

    stroke({150, 150}, {150, 150});

    // The tap goes on from the inner item to the tile around it, but the release does not: the
    // tile logs no "release".
    EXPECT_THAT(log, ElementsAre("inner", "tap"));
}

TEST_F(Pointing, APressThatIsAbandonedOrLosesItsItemMakesNoTap)
{
    stage.pointer().press({400, 400});
    // Abandoning lets go of the tile at once, so the release() that follows finds nothing pressed.
    stage.pointer().abandon();
    stage.pointer().release();
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("release"));

    // The item goes while its own press is being handled. `tile` must not be used after this
    // stroke.
    tile.onPress([this] { tile.discard(); });
    stroke({400, 400}, {400, 400});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Pointing, MouseFingerAndKeysReachTheStageThroughAResizedWindow)
{
    auto& field = stage.root().add<TextField>(QRectF(1000, 100, 600, 130), TextStyle{});
    auto& next = stage.root().add<TextField>(QRectF(1000, 300, 600, 130), TextStyle{});
    Window window(stage);
    window.resize(960, 740); // half scale, with 100 pixels to spare above and below
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The native window exists only once the widget has been shown.
    QWindow* screen = window.windowHandle();

    // Window points map to the stage as (2x, 2(y - 100)). So (55, 145) is (110, 90), just above
    // the tile, and (55, 155) is (110, 110), inside it.
    QTest::mouseClick(screen, Qt::LeftButton, {}, {55, 145});
    QTest::mouseClick(screen, Qt::RightButton, {}, {55, 155});
    EXPECT_THAT(log, IsEmpty());
    QTest::mouseDClick(screen, Qt::LeftButton, {}, {55, 155});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("release", "tap", "release", "tap"));

    QPointingDevice* fingers = QTest::createTouchDevice();
    QTest::touchEvent(screen, fingers).press(0, {300, 300});
    QTest::touchEvent(screen, fingers).release(0, {300, 300});
    QTest::touchEvent(screen, fingers).press(0, {800, 500});
    // The first finger goes from x = 1600 to 1000 on the stage, a swipe to the left. The second
    // lands on the tile meanwhile and must not add a tap.
    QTest::touchEvent(screen, fingers).move(0, {500, 500}).press(1, {300, 300});
    QTest::touchEvent(screen, fingers).release(0, {500, 500}).release(1, {300, 300});
    EXPECT_THAT(log, ElementsAre("release", "tap", "left"));

    QTest::mouseClick(screen, Qt::LeftButton, {}, {650, 180});
    QTest::keyClicks(&window, "Ola");
    // Tab moves the focus on, so what is typed next goes into the second field.
    QTest::keyClick(&window, Qt::Key_Tab);
    QTest::keyClicks(&window, "home");
    EXPECT_EQ(field.text(), "Ola");
    EXPECT_EQ(next.text(), "home");

    // What is set stays one line, as what is typed and pasted does.
    next.setText(QString::fromUtf16(u"Ade\nEmail: x\u2028\ty\u0085"));
    EXPECT_EQ(next.text(), "AdeEmail: xy");
}

} // namespace
} // namespace kavanti
