#include "games/marker_scene.h"

#include "games/drop_parts.h"
#include "games/game_definition.h"
#include "games/marker_demo.h"
#include "games/tile_face.h"
#include "stage/stage.h"
#include "stage/visit.h"

namespace kavanti {
namespace {

constexpr double dimmed = 0.5;

/// Between the row and the right edge of the safe area.
constexpr double edgeMargin = 60;

/// Where there is room: the longest single word of any meaning at full size, in a tile that
/// still looks like a tile. A phrase may take two lines.
constexpr double widestTile = 340;
constexpr double textTileHeight = 230;
constexpr double pictureSide = 300;

/// Text nearly reaches the sides, where a long word needs the room, and keeps clear of the
/// rounded corners above and below.
constexpr QPointF textInset{10, 18};
constexpr double pictureInset = 18;

/// The tiles' boxes from left to right: as wide as the room between the figure and the right
/// edge allows, up to the widest, and centred in that room. On a wider screen the room grows,
/// and so do tiles of text.
std::vector<QRectF> placesFor(std::size_t count, TileFace face, const SafeArea& safe)
{
    const double left = safe.left + FigurePlace::reach;
    const double right = safe.right - edgeMargin;
    const auto tiles = static_cast<double>(count);
    const double gaps = (tiles - 1) * MarkerScene::gap;
    const QSizeF tile =
        face == TileFace::Picture
            ? QSizeF(pictureSide, pictureSide)
            : QSizeF(std::min(widestTile, (right - left - gaps) / tiles), textTileHeight);
    const double row = tiles * tile.width() + gaps;
    std::vector<QRectF> places;
    for (std::size_t i = 0; i < count; ++i) {
        const double at =
            (left + right - row) / 2 + static_cast<double>(i) * (tile.width() + MarkerScene::gap);
        places.emplace_back(QPointF(at, MarkerScene::rowTop), tile);
    }
    return places;
}

} // namespace

Scene& Marker::makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
{
    return visit.add<MarkerScene>(host, setup, *this);
}

void Marker::addDemo(Item& parent, const Course& course, const GameDefinition& game,
                     Character /*player*/) const
{
    parent.add<MarkerDemo>(course, game.scenes.front(), game.face);
}

MarkerScene::MarkerScene(Item& parent, SceneHost& host, const SceneSetup& setup,
                         const Marker& marker)
    : Scene(parent), host_(host),
      marker_(addNamed<Picture>("tar", QRectF(QPointF(), QSizeF(markerSide, markerSide)),
                                "games-d/marker")),
      repeat_(addNamed<RepeatButton>(
          "btnRepeat", QPointF(home.x() + markerSide, home.y() - RoundButton::diameter / 2), host))
{
    host_.playQuestion();

    std::vector<Sound> words{setup.scene.question};
    words.insert(words.end(), setup.scene.wrong.begin(), setup.scene.wrong.end());
    words.resize(static_cast<std::size_t>(std::max(marker.tiles, 2)), setup.scene.question);

    std::vector<QRectF> places = placesFor(words.size(), setup.game.face, stage().safeArea());
    std::ranges::shuffle(places, host_.random());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString name = QStringLiteral("tl") + QChar(u'A' + static_cast<int>(i));
        auto& tile = addNamed<Card>(name, places[i], CardStyle{.radius = 36});
        const QPointF inset =
            setup.game.face == TileFace::Picture ? QPointF(pictureInset, pictureInset) : textInset;
        addFace(tile.face(),
                tile.face().boundingRect().adjusted(inset.x(), inset.y(), -inset.x(), -inset.y()),
                host_.course(), words[i], setup.game.face, 46);
        tiles_.push_back(&tile);
    }

    // Above the tiles, so that it stays in sight while it is carried over them.
    marker_.setZValue(1);
    marker_.centreOn(home);
    homePosition_ = marker_.pos();
    marker_.setDraggable(true);
    marker_.onPress([this] { held_ = true; });
    marker_.onRelease([this] {
        held_ = false;
        drop();
    });
}

void MarkerScene::drop()
{
    if (closed_)
        return;
    const std::optional<std::size_t> touched = firstTouched(tiles_, marker_.stageBox());
    if (!touched) {
        marker_.setPos(homePosition_);
        return;
    }
    Card& hit = *tiles_[*touched];
    const Answer answer = *touched == 0 ? Answer::Right : Answer::Wrong;
    marker_.centreOn(hit.centre());
    marker_.setOpacity(0);
    // After a miss every tile dims alike, so the right one is not shown.
    for (Card* tile : tiles_)
        tile->setOpacity(answer == Answer::Right && tile == &hit ? 1 : dimmed);
    host_.decide(answer);
}

void MarkerScene::timeUp()
{
    closed_ = true;
    for (Card* tile : tiles_)
        tile->setOpacity(dimmed);
    marker_.hide();
    // The time-out ends a drag: the marker in hand goes with it.
    if (std::exchange(held_, false))
        stage().pointer().abandon();
}

void MarkerScene::close()
{
    closed_ = true;
    marker_.setDraggable(false);
    marker_.onPress({});
    marker_.onRelease({});
    repeat_.close();
}

} // namespace kavanti
