/*
 * Checks timers, repeated ticks and a tween by moving the stage's clock on by hand. Each lasts as
 * long as the Subscription it returns, so a test keeps that in a local variable or drops it to
 * cancel.
 */
#include "stage/tween.h"
#include "support/bare_stage.h"

#include <cmath>

namespace kavanti {
namespace {

using Timers = BareStage;

TEST_F(Timers, FireInOrderEachAtItsOwnTimeUnlessDropped)
{
    Clock& clock = stage.clock();
    const auto ticks = clock.ticks(100ms, 3, [&](int tick) {
        log << QString("tick %1 at %2").arg(tick).arg(clock.now().count());
    });
    const auto once = clock.after(150ms, note("once"));
    // Assigning to std::ignore stores nothing, so the returned handle dies at the end of this
    // statement and takes the timer with it.
    std::ignore = clock.after(10ms, note("dropped"));

    wait(1s);

    EXPECT_THAT(log, ElementsAre("tick 1 at 100", "once", "tick 2 at 200", "tick 3 at 300"));
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(Timers, DroppedOnesFarOffDoNotPileUp)
{
    Clock& clock = stage.clock();
    const auto kept = clock.after(1h, note("kept"));
    // As an endless loop's end, each dropped long before its time.
    for (int loop = 0; loop < 10'000; ++loop)
        std::ignore = clock.after(std::chrono::hours(24 * 365), [] {});
    EXPECT_LT(clock.queued(), 200u);

    wait(2h);
    EXPECT_THAT(log, ElementsAre("kept"));
}

TEST_F(Timers, CanBeStoppedFromInside)
{
    Subscription timer;
    timer = stage.clock().ticks(100ms, 5, [&](int) {
        timer.cancel();
        // The handler still runs after cancelling itself, so its captures must stay alive until it
        // returns.
        log << "tick";
    });
    wait(1s);
    EXPECT_THAT(log, ElementsAre("tick"));
}

TEST_F(Timers, AnElasticTweenFollowsPennersCurveAndEndsExactly)
{
    double y = 0;
    const auto tween =
        animate(stage.clock(), {1040, 211, 2s, QEasingCurve::OutElastic}, [&](double v) { y = v; });
    EXPECT_EQ(y, 1040);

    // Frame 125 is t = 1, where the formula still swings by 2^-10 * 0.5 and would give about
    // 210.6. The loop therefore stops at 124 and the end value is checked exactly.
    for (int frame = 1; frame < 125; ++frame) {
        wait(16ms);
        const double t = frame * 0.008;
        const double swing =
            std::exp2(-10 * t) * std::sin((t - 0.075) * 2 * std::numbers::pi / 0.3);
        ASSERT_NEAR(y, 211 - 829 * swing, 1e-6) << frame;
    }
    wait(16ms);
    EXPECT_EQ(y, 211);
    EXPECT_FALSE(stage.clock().nextDue());
}

} // namespace
} // namespace kavanti
