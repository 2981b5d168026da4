#include "games/marker_demo.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr QSizeF tileSize(280, 190);
constexpr double gap = 90;
constexpr double markerSide = 110;
constexpr double handSide = 120;

/// Where the right tile stands among the three, so that the demo doesn't teach "always the first".
constexpr std::size_t rightPlace = 1;

constexpr Millis rest = 900ms;
constexpr Millis carry = 1300ms;
constexpr Millis fade = 500ms;
constexpr Millis round = 4200ms;

} // namespace

MarkerDemo::MarkerDemo(Item& parent, QPointF topLeft, const std::vector<TileFace>& faces)
    : Item(parent, QRectF(topLeft, size)),
      marker_(add<Picture>(QRectF(0, 0, markerSide, markerSide), "games-d/marker")),
      hand_(add<Picture>(QRectF(0, 0, handSide, handSide), "games-d/hand"))
{
    const std::size_t shown = std::min<std::size_t>(faces.size(), 3);
    std::vector<std::size_t> order;
    for (std::size_t index = 1; index < shown; ++index)
        order.push_back(index);
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(rightPlace, order.size())),
                 0);

    const double rowWidth =
        static_cast<double>(shown) * tileSize.width() + static_cast<double>(shown - 1) * gap;
    QRectF box(QPointF((size.width() - rowWidth) / 2, size.height() - tileSize.height() - 10),
               tileSize);
    tiles_.resize(shown);
    for (const std::size_t index : order) {
        tiles_[index] = &add<AnswerTile>(box, faces[index]);
        box.translate(tileSize.width() + gap, 0);
    }
    marker_.setZValue(1);
    hand_.setZValue(2);
    marker_.centreOn({size.width() / 2 - 260, markerSide / 2 + 10});
    home_ = marker_.pos();
    play();
}

void MarkerDemo::play()
{
    Clock& clock = stage().clock();
    const QPointF from = home_;
    const QPointF to = tiles_.front()->centre() - marker_.boundingRect().center();
    // The fingertip rests on the lower half of the star.
    const QPointF grip(markerSide * 0.5 - handSide * 0.39, markerSide * 0.62 - handSide * 0.08);

    const auto place = [this, from, to, grip](double progress) {
        const QPointF at = from + (to - from) * progress;
        marker_.setPos(at);
        hand_.setPos(at + grip);
    };
    motion_.clear();
    marker_.setOpacity(1);
    for (AnswerTile* tile : tiles_)
        tile->setOpacity(1);
    motion_.push_back(animate(
        clock,
        {.from = 0, .to = 1, .duration = carry, .curve = QEasingCurve::InOutQuad, .delay = rest},
        place));
    motion_.push_back(animate(clock,
                              {.from = 1, .to = 0.5, .duration = fade, .delay = rest + carry},
                              [this](double value) {
                                  for (AnswerTile* tile : tiles_)
                                      tile->setOpacity(tile == tiles_.front() ? 1 : value);
                                  marker_.setOpacity(2 * value - 1);
                              }));
    again_ = clock.after(round, [this] { play(); });
}

} // namespace kavanti
