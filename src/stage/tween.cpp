/*
 * Runs a tween as one clock task that applies a value and returns the time of its next step.
 */
#include "stage/tween.h"

#include <cmath>

namespace kavanti {

Subscription animate(Clock& clock, const Tween& tween, std::function<void(double)> apply)
{
    apply(tween.from);
    const Millis start = clock.now() + tween.delay;
    const Millis end = start + tween.duration;
    return clock.schedule(start, [=, &clock, apply = std::move(apply)]() -> std::optional<Millis> {
        // Checked before the division below, so a zero duration goes straight to `to`.
        if (clock.now() >= end) {
            apply(tween.to);
            return std::nullopt;
        }
        const double progress = std::chrono::duration<double>(clock.now() - start) / tween.duration;
        const double eased = QEasingCurve(tween.curve).valueForProgress(progress);
        apply(std::lerp(tween.from, tween.to, eased));
        // With 16 ms frames and a duration of 100, the step after 96 falls at 100, not 112.
        return std::min(clock.now() + clock.frameInterval(), end);
    });
}

} // namespace kavanti
