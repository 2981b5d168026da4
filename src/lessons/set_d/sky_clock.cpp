#include "lessons/set_d/sky_clock.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

struct PeriodLook {
    QString name;
    double sunTurn;

    QString sky() const { return "set-d/sky-" + name; }
    QString land() const { return "set-d/land-" + name; }
};

// The sun just up at dawn, high at noon, gone at night; the moon keeps to the other side.
const std::array<PeriodLook, 6> looks{{
    {"dawn", 0.02},
    {"morning", 0.12},
    {"noon", 0.25},
    {"evening", 0.45},
    {"night", 0.65},
    {"midnight", 0.75},
}};

const PeriodLook& lookOf(Period period)
{
    return looks.at(static_cast<std::size_t>(period));
}

constexpr double bodySize = 190;
/// The horizon, as shares of the sky's height and width: where the hills meet the sky.
constexpr double horizon = 0.72;
constexpr double arcWidth = 0.4;
constexpr double arcHeight = 0.58;
/// Far enough below the horizon, the hills hide the sun and moon altogether.
constexpr double sinkingDepth = 100;

constexpr Millis fadeTime = 1500ms;
constexpr Millis travelTime = 2500ms;

} // namespace

SkyClock::SkyClock(Item& parent, const QRectF& box, Period shown)
    : Item(parent, box), shown_(shown),
      // The new sky fades in over the old one, the sun and moon go across both, and the land lies
      // in front of them.
      skyBefore_(add<Picture>(boundingRect(), lookOf(shown).sky())),
      skyAfter_(add<Picture>(boundingRect(), lookOf(shown).sky())),
      sun_(addNamed<Picture>("mcSun", QRectF(0, 0, bodySize, bodySize), "set-d/sun")),
      moon_(addNamed<Picture>("mcMoon", QRectF(0, 0, bodySize, bodySize), "set-d/moon")),
      landBefore_(add<Picture>(boundingRect(), lookOf(shown).land())),
      landAfter_(add<Picture>(boundingRect(), lookOf(shown).land()))
{
    skyAfter_.setOpacity(0);
    landAfter_.setOpacity(0);
    place(lookOf(shown).sunTurn);
}

void SkyClock::play(Period period)
{
    const PeriodLook& look = lookOf(period);
    skyBefore_.setName(lookOf(shown_).sky());
    landBefore_.setName(lookOf(shown_).land());
    skyAfter_.setName(look.sky());
    landAfter_.setName(look.land());
    shown_ = period;

    Clock& clock = stage().clock();
    fading_ = animate(clock, {.from = 0, .to = 1, .duration = fadeTime}, [this](double opacity) {
        skyAfter_.setOpacity(opacity);
        landAfter_.setOpacity(opacity);
    });

    // Always forwards round the sky, as the day goes.
    const double from = turn_;
    const double to = look.sunTurn + (look.sunTurn < from ? 1 : 0);
    travelling_ = animate(
        clock, {.from = from, .to = to, .duration = travelTime, .curve = QEasingCurve::InOutSine},
        [this](double turn) { place(std::fmod(turn, 1)); });
}

void SkyClock::place(double turn)
{
    turn_ = turn;
    const QPointF middle(width() / 2, height() * horizon);
    const auto at = [&](Picture& body, double bodyTurn) {
        const double angle = 2 * M_PI * bodyTurn;
        const QPointF point = middle + QPointF(-std::cos(angle) * width() * arcWidth,
                                               -std::sin(angle) * height() * arcHeight);
        body.centreOn(point);
        const double depth = point.y() - middle.y();
        body.setOpacity(std::clamp(1 - depth / sinkingDepth, 0.0, 1.0));
    };
    at(sun_, turn);
    at(moon_, turn + 0.5);
}

} // namespace kavanti
