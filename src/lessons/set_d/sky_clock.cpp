#include "lessons/set_d/sky_clock.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

struct PeriodLook {
    QString sky;
    double sunTurn;
};

// The sun just up at dawn, high at noon, gone at night; the moon keeps to the other side.
const std::array<PeriodLook, 6> looks{{
    {"set-d/sky-dawn", 0.02},
    {"set-d/sky-morning", 0.12},
    {"set-d/sky-noon", 0.25},
    {"set-d/sky-evening", 0.45},
    {"set-d/sky-night", 0.65},
    {"set-d/sky-midnight", 0.75},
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
/// Below the horizon the sun and moon fade as they sink behind the hills.
constexpr double sinkingDepth = 60;

constexpr Millis fadeTime = 1500ms;
constexpr Millis travelTime = 2500ms;

} // namespace

SkyClock::SkyClock(Item& parent, const QRectF& box, Period shown)
    : Item(parent, box), shown_(shown), before_(add<Picture>(boundingRect(), lookOf(shown).sky)),
      // The new sky fades in over the old one, and the sun and moon stand above both.
      after_(add<Picture>(boundingRect(), lookOf(shown).sky)),
      sun_(add<Picture>(QRectF(0, 0, bodySize, bodySize), "set-d/sun")),
      moon_(add<Picture>(QRectF(0, 0, bodySize, bodySize), "set-d/moon"))
{
    after_.setOpacity(0);
    place(lookOf(shown).sunTurn);
}

void SkyClock::play(Period period)
{
    const PeriodLook& look = lookOf(period);
    before_.setName(lookOf(shown_).sky);
    after_.setName(look.sky);
    shown_ = period;

    Clock& clock = stage().clock();
    fading_ = animate(clock, {.from = 0, .to = 1, .duration = fadeTime},
                      [this](double opacity) { after_.setOpacity(opacity); });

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
