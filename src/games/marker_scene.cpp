#include "games/marker_scene.h"

#include "games/game_definition.h"
#include "games/marker_demo.h"
#include "games/tile_face.h"
#include "kit/button.h"
#include "stage/stage.h"
#include "stage/visit.h"

namespace kavanti {
namespace {

constexpr double dimmed = 0.5;

/// Clear of the player figure on the left and wide enough for "segunda-feira".
constexpr double rowMiddle = 1130;

/// Four meanings as long as "segunda-feira" still fit in a row; three may take more room.
QSizeF tileSizeFor(TileFace face, std::size_t count)
{
    if (face == TileFace::Picture)
        return {300, 300};
    return {count > 3 ? 260.0 : 320.0, 230};
}

/// The tiles' boxes from left to right.
std::vector<QRectF> placesFor(std::size_t count, QSizeF tile)
{
    const auto tiles = static_cast<double>(count);
    const double row = tiles * tile.width() + (tiles - 1) * MarkerScene::gap;
    std::vector<QRectF> places;
    for (std::size_t i = 0; i < count; ++i) {
        const double left =
            rowMiddle - row / 2 + static_cast<double>(i) * (tile.width() + MarkerScene::gap);
        places.emplace_back(QPointF(left, MarkerScene::rowTop), tile);
    }
    return places;
}

} // namespace

Scene& Marker::makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
{
    return visit.add<MarkerScene>(host, setup, *this);
}

void Marker::addDemo(Item& parent, const Course& course, const GameDefinition& game) const
{
    parent.add<MarkerDemo>(course, game.scenes.front(), game.face);
}

MarkerScene::MarkerScene(Item& parent, SceneHost& host, const SceneSetup& setup,
                         const Marker& marker)
    : Scene(parent), host_(host),
      marker_(addNamed<Picture>("tar", QRectF(QPointF(), QSizeF(markerSide, markerSide)),
                                "games-d/marker")),
      repeat_(addNamed<Button>("btnRepeat",
                               QRectF(home.x() + markerSide, home.y() - RoundButton::diameter / 2,
                                      RoundButton::diameter, RoundButton::diameter),
                               CardStyle{.face = palette::laterite,
                                         .lip = palette::laterite.darker(150),
                                         .radius = (RoundButton::diameter - Card::lipHeight) / 2}))
{
    repeat_.face().add<Picture>(repeat_.face().boundingRect().adjusted(30, 26, -30, -34),
                                "games/listen");
    host_.playQuestion();

    std::vector<Sound> words{setup.scene.question};
    words.insert(words.end(), setup.scene.wrong.begin(), setup.scene.wrong.end());
    words.resize(static_cast<std::size_t>(std::max(marker.tiles, 2)), setup.scene.question);

    std::vector<QRectF> places =
        placesFor(words.size(), tileSizeFor(setup.game.face, words.size()));
    std::ranges::shuffle(places, host_.random());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString name = QStringLiteral("tl") + QChar(u'A' + static_cast<int>(i));
        auto& tile = addNamed<Card>(name, places[i], CardStyle{.radius = 36});
        constexpr double inset = 18;
        addFace(tile.face(), tile.face().boundingRect().adjusted(inset, inset, -inset, -inset),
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
    repeat_.onTap([this] { host_.repeatQuestion(); });
}

void MarkerScene::drop()
{
    if (closed_)
        return;
    const QRectF markerBox = marker_.stageBox();
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        Card& hit = *tiles_[i];
        if (!hit.stageBox().intersects(markerBox))
            continue;
        const Answer answer = i == 0 ? Answer::Right : Answer::Wrong;
        marker_.centreOn(hit.centre());
        marker_.setOpacity(0);
        // After a miss every tile dims alike, so the right one is not shown.
        for (Card* tile : tiles_)
            tile->setOpacity(answer == Answer::Right && tile == &hit ? 1 : dimmed);
        host_.decide(answer);
        return;
    }
    marker_.setPos(homePosition_);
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
    repeat_.onTap([] {});
}

} // namespace kavanti
