#include "stage/pacer.h"

namespace kavanti {

Pacer::Pacer(Stage& stage) : stage_(stage)
{
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { stage_.handle([] {}); });

    beforeEvent_ =
        stage.beforeEvent.subscribe([this] { stage_.advanceTo(Millis(elapsed_.elapsed())); });
    afterEvent_ = stage.afterEvent.subscribe([this] { sleepUntilDue(); });
    sleepUntilDue();
}

void Pacer::sleepUntilDue()
{
    // The end of a looping sound lies further off than a QTimer can count.
    constexpr Millis longestSleep = 1h;

    if (const auto due = stage_.clock().nextDue())
        alarm_.start(std::clamp(*due - Millis(elapsed_.elapsed()), 0ms, longestSleep));
    else
        alarm_.stop();
}

} // namespace kavanti
