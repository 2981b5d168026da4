#pragma once

#include "stage/clock.h"

#include <QEasingCurve>

namespace kavanti {

struct Tween {
    double from = 0;
    double to = 1;
    Millis duration{};
    QEasingCurve::Type curve = QEasingCurve::Linear;
    Millis delay{};
};

/// Applies `from` at once, a new value for every frame of the display, and exactly `to` at the end.
Subscription animate(Clock& clock, const Tween& tween, std::function<void(double)> apply);

} // namespace kavanti
