#include "games/marker_demo.h"

#include "games/game_definition.h"
#include "games/instructions.h"
#include "kit/card.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr double gap = 50;
constexpr double markerSide = 110;
constexpr double handSide = 120;
constexpr double margin = 24;
/// Between the star at rest and the tiles: enough to see it travel, and no empty band.
constexpr double drop = 36;

/// The right tile stands at the far end of the row, so that the star is seen to travel to it, and
/// the demo doesn't teach "always the first".
constexpr std::size_t rightPlace = 2;

constexpr Millis rest = 900ms;
constexpr Millis carry = 1300ms;
constexpr Millis fade = 500ms;
constexpr Millis shown = 500ms;
constexpr Millis round = 4200ms;

QSizeF tileSizeFor(TileFace face)
{
    return face == TileFace::Picture ? QSizeF(190, 190) : QSizeF(220, 175);
}

/// The star above a row of tiles, and a margin around them, in the middle of the demonstration's
/// place.
QRectF boxFor(TileFace face)
{
    const QRectF place = Instructions::demoBox;
    const double height = margin + markerSide + drop + tileSizeFor(face).height() + margin;
    return {place.left(), place.center().y() - height / 2, place.width(), height};
}

} // namespace

MarkerDemo::MarkerDemo(Item& parent, const Course& course, const GameScene& example, TileFace face)
    : Item(parent, boxFor(face)),
      marker_(add<Picture>(QRectF(0, 0, markerSide, markerSide), "games-d/marker")),
      hand_(add<Picture>(QRectF(0, 0, handSide, handSide), "games/hand"))
{
    add<Card>(boundingRect(), Instructions::demoCard).stackBefore(&marker_);
    std::vector<Sound> words{example.question};
    const auto shownWrong = std::min<std::ptrdiff_t>(2, std::ssize(example.wrong));
    words.insert(words.end(), example.wrong.begin(), example.wrong.begin() + shownWrong);
    std::vector<std::size_t> order;
    for (std::size_t index = 1; index < words.size(); ++index)
        order.push_back(index);
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(rightPlace, order.size())),
                 0);

    const QSizeF tile = tileSizeFor(face);
    const auto count = static_cast<double>(words.size());
    const double row = count * tile.width() + (count - 1) * gap;
    QRectF slot(QPointF((width() - row) / 2, margin + markerSide + drop), tile);
    tiles_.resize(words.size());
    for (const std::size_t index : order) {
        auto& card = add<Card>(slot, CardStyle{.radius = 30});
        addFace(card.face(), card.face().boundingRect().adjusted(14, 14, -14, -14), course,
                words[index], face, 40);
        tiles_[index] = &card;
        slot.translate(tile.width() + gap, 0);
    }
    marker_.setZValue(1);
    hand_.setZValue(2);
    // Above the middle of the row, as in the scenes.
    marker_.centreOn({width() / 2, markerSide / 2 + margin});
    home_ = marker_.pos();
    play();
}

void MarkerDemo::play()
{
    Clock& clock = stage().clock();
    const QPointF from = home_;
    const QPointF to = tiles_.front()->centre() - marker_.boundingRect().center();
    // The fingertip rests on the lower half of the star.
    const QPointF grip(markerSide * 0.5 - handSide * 0.47, markerSide * 0.62 - handSide * 0.06);

    motion_.clear();
    marker_.setOpacity(1);
    hand_.setOpacity(1);
    for (Card* tile : tiles_)
        tile->setOpacity(1);
    motion_.push_back(animate(
        clock,
        {.from = 0, .to = 1, .duration = carry, .curve = QEasingCurve::InOutQuad, .delay = rest},
        [this, from, to, grip](double along) {
            const QPointF at = from + (to - from) * along;
            marker_.setPos(at);
            hand_.setPos(at + grip);
        }));
    motion_.push_back(animate(clock,
                              {.from = 1, .to = 0.5, .duration = fade, .delay = rest + carry},
                              [this](double value) {
                                  for (Card* tile : tiles_)
                                      tile->setOpacity(tile == tiles_.front() ? 1 : value);
                                  // The hand lets go as the star sinks into the tile.
                                  marker_.setOpacity(2 * value - 1);
                                  hand_.setOpacity(2 * value - 1);
                              }));
    // The star comes back to its place while the answer still shows, so that the card never
    // stands empty above the tiles.
    back_ = clock.after(rest + carry + fade + shown, [this, &clock] {
        marker_.setPos(home_);
        back_ = animate(clock, {.from = 0, .to = 1, .duration = fade},
                        [this](double value) { marker_.setOpacity(value); });
    });
    again_ = clock.after(round, [this] { play(); });
}

} // namespace kavanti
