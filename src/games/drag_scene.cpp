/*
 * Lays out one question as a dashed box over a row of shuffled tiles and turns a drop into an
 * answer. The constructor builds the parts and has the question played; letting go of a tile leads
 * to release(), which tests for the box and reports to the host. The host then calls close(), or
 * timeUp() followed by close() when the time runs out. Index 0 is the right word throughout, and
 * tiles_ and homes_ run in the same order.
 */
#include "games/drag_scene.h"

#include "games/drop_parts.h"
#include "games/game_definition.h"
#include "games/tile_face.h"
#include "stage/label.h"
#include "stage/stage.h"
#include "stage/visit.h"

#include <QPainter>

namespace kavanti {
namespace {

constexpr double tileGap = 100;

/// A box with a dashed edge, waiting for its tile.
class DropTarget : public Item {
public:
    DropTarget(Item& parent, const QRectF& box, const Phrase& mark) : Item(parent, box)
    {
        add<Label>(boundingRect(), TextStyle{.size = 130, .colour = QColor(0x7E, 0x8B, 0xC4)},
                   mark.in(Language::English));
    }

protected:
    void draw(QPainter& painter) override
    {
        constexpr double edge = 7;
        constexpr double radius = 44;
        QPen pen(palette::indigo, edge, Qt::CustomDashLine, Qt::RoundCap);
        // Dash lengths count in pen widths: at a width of 7 this is 21 on and 16.8 off, less what
        // the round caps fill.
        pen.setDashPattern({3, 2.4});
        painter.setPen(pen);
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRoundedRect(boundingRect().adjusted(edge, edge, -edge, -edge), radius, radius);
    }
};

/// The left edges of `count` tiles in a row, centred on the stage.
std::vector<double> placesFor(int count)
{
    // Three tiles make a row of 3 * 300 + 2 * 100 = 1100; around the box's centre at 960 the left
    // edges are 410, 810 and 1210.
    const double row = count * DragScene::tileSide + (count - 1) * tileGap;
    const double first = DragScene::targetBox.center().x() - row / 2;
    std::vector<double> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i)
        places.push_back(first + i * (DragScene::tileSide + tileGap));
    return places;
}

} // namespace

Scene& Drag::makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
{
    return visit.add<DragScene>(host, setup, *this);
}

DragScene::DragScene(Item& parent, SceneHost& host, const SceneSetup& setup, const Drag& drag)
    : Scene(parent), host_(host),
      target_(addNamed<DropTarget>("tar", targetBox, host.course().text("game.target"))),
      repeat_(addNamed<RepeatButton>("btnRepeat",
                                     QPointF(targetBox.right() + 60, targetBox.top() + 80), host))
{
    host_.playQuestion();

    std::vector<Sound> words{setup.scene.question};
    words.insert(words.end(), setup.scene.wrong.begin(), setup.scene.wrong.end());
    // The question stays at index 0 and surplus wrong words fall off the end: with three tiles and
    // four wrong words, the question and the first two wrong ones remain.
    words.resize(static_cast<std::size_t>(std::max(drag.tiles, 1)), setup.scene.question);

    std::vector<double> places = placesFor(static_cast<int>(words.size()));
    // The places are shuffled, not the words, so that index 0 and the name "tlA" still mean the
    // right tile wherever it stands.
    std::ranges::shuffle(places, host_.random());

    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString name = QStringLiteral("tl") + QChar(u'A' + static_cast<int>(i));
        auto& tile = addNamed<Card>(name, QRectF(places[i], tileTop, tileSide, tileSide),
                                    CardStyle{.radius = 36});
        constexpr double inset = 28;
        addFace(tile.face(), tile.face().boundingRect().adjusted(inset, inset, -inset, -inset),
                host_.course(), words[i], setup.game.face, 170);
        tile.setDraggable(true);
        tile.onPress([this, &tile] {
            held_ = true;
            tile.setZValue(1);
        });
        tile.onRelease([this, &tile] {
            held_ = false;
            tile.setZValue(0);
            release();
        });
        tiles_.push_back(&tile);
        homes_.push_back(tile.pos());
    }
}

void DragScene::release()
{
    if (closed_)
        return;
    // In the order a, b, c; with one tile held at a time and none near the box at rest, only the
    // tile just let go can be on it.
    const std::optional<std::size_t> touched = firstTouched(tiles_, target_.stageBox());
    if (!touched) {
        for (std::size_t i = 0; i < tiles_.size(); ++i)
            tiles_[i]->setPos(homes_[i]);
        return;
    }
    Card& tile = *tiles_[*touched];
    tile.centreOn(target_.centre());
    target_.setOpacity(0);
    for (Card* other : tiles_) {
        if (other != &tile)
            other->hide();
    }
    // This comes last because the host calls close() on this scene before decide() returns.
    host_.decide(*touched == 0 ? Answer::Right : Answer::Wrong);
}

void DragScene::timeUp()
{
    // Set first, so that a release brought on by giving up the drag can't count as an answer.
    closed_ = true;
    // The time-out ends a drag: the tile that is held goes with the others.
    if (held_)
        stage().pointer().abandon();
    for (Card* tile : tiles_)
        tile->hide();
}

void DragScene::close()
{
    closed_ = true;
    for (Card* tile : tiles_) {
        // A tile dropped in the box stays in view, but can no longer be moved.
        tile->setDraggable(false);
        tile->onPress({});
        tile->onRelease({});
    }
    repeat_.close();
}

} // namespace kavanti
