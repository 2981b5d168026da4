#include "games/marker_scene.h"

#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr double dimmed = 0.5;
constexpr double stageMiddle = 960;

/// Names of the tiles from a, the right one, on.
QString tileName(std::size_t index)
{
    return "tl" + QString(QChar(u'A' + static_cast<int>(index)));
}

} // namespace

MarkerScene::MarkerScene(Item& parent, const std::vector<TileFace>& faces, std::mt19937& random,
                         const MarkerLayout& layout)
    : Item(parent), marker_(addNamed<Picture>(
                        "tar", QRectF(QPointF(), QSizeF(markerSide, markerSide)), "games-d/marker"))
{
    const auto count = static_cast<double>(faces.size());
    const double rowWidth = count * layout.tile.width() + (count - 1) * gap;
    QRectF box(QPointF(stageMiddle - rowWidth / 2, layout.rowTop), layout.tile);
    for (std::size_t index = 0; index < faces.size(); ++index) {
        tiles_.push_back(&addNamed<AnswerTile>(tileName(index), box, faces[index]));
        box.translate(layout.tile.width() + gap, 0);
    }
    shuffle(random);

    // Above the tiles, so that it stays in sight while it is dragged over them.
    marker_.setZValue(1);
    marker_.centreOn(layout.home);
    home_ = marker_.pos();
    marker_.setDraggable(true);
    marker_.onPress([this] { held_ = true; });
    marker_.onRelease([this] {
        held_ = false;
        drop();
    });
}

void MarkerScene::shuffle(std::mt19937& random)
{
    std::vector<double> places;
    for (const AnswerTile* tile : tiles_)
        places.push_back(tile->x());
    for (AnswerTile* tile : tiles_) {
        std::uniform_int_distribution<std::size_t> pick(0, places.size() - 1);
        const auto chosen = places.begin() + static_cast<std::ptrdiff_t>(pick(random));
        tile->setX(*chosen);
        places.erase(chosen);
    }
}

AnswerTile* MarkerScene::tileUnderMarker() const
{
    const QRectF markerBox = marker_.stageBox();
    const auto hit = std::ranges::find_if(
        tiles_, [&](const AnswerTile* tile) { return tile->stageBox().intersects(markerBox); });
    return hit == tiles_.end() ? nullptr : *hit;
}

void MarkerScene::drop()
{
    AnswerTile* hit = tileUnderMarker();
    if (!hit) {
        marker_.setPos(home_);
        return;
    }
    const Verdict verdict = hit == tiles_.front() ? Verdict::Right : Verdict::Wrong;
    marker_.centreOn(hit->centre());
    marker_.setOpacity(0);
    for (AnswerTile* tile : tiles_)
        tile->setOpacity(verdict == Verdict::Right && tile == hit ? 1 : dimmed);
    close();
    if (onAnswer)
        onAnswer(verdict);
}

void MarkerScene::timeOut()
{
    if (!open_)
        return;
    for (AnswerTile* tile : tiles_)
        tile->setOpacity(dimmed);
    marker_.hide();
    const bool wasHeld = held_;
    close();
    if (wasHeld)
        stage().pointer().abandon();
}

void MarkerScene::close()
{
    open_ = false;
    held_ = false;
    marker_.setDraggable(false);
    marker_.onPress({});
    marker_.onRelease({});
}

} // namespace kavanti
