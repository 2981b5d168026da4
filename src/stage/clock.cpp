#include "stage/clock.h"

namespace kavanti {

Subscription Clock::schedule(Millis due, Step step)
{
    // A dropped timer stays in the queue until its time comes, and one far off, such as the end
    // of an endless loop, never would. A sweep each time the queue has doubled keeps it to the
    // timers that still wait, at little cost a step.
    constexpr std::size_t fewest = 64;
    if (steps_.size() >= std::max(fewest, 2 * sizeAfterSweep_)) {
        std::erase_if(steps_, [](const auto& entry) { return entry.second.expired(); });
        sizeAfterSweep_ = steps_.size();
    }
    auto shared = std::make_shared<Step>(std::move(step));
    steps_.emplace(due, shared);
    return Subscription(shared);
}

Subscription Clock::after(Millis delay, Action action)
{
    return ticks(delay, 1, [action = std::move(action)](int) { action(); });
}

Subscription Clock::ticks(Millis interval, int count, std::function<void(int)> onTick)
{
    return schedule(
        now_ + interval,
        [=, this, onTick = std::move(onTick), tick = 0]() mutable -> std::optional<Millis> {
            onTick(++tick);
            if (tick >= count)
                return std::nullopt;
            return now_ + interval;
        });
}

bool Clock::runNext(Millis limit)
{
    const auto due = nextDue();
    if (!due || *due > limit) {
        now_ = std::max(now_, limit);
        return false;
    }
    now_ = std::max(now_, *due);
    const auto step = steps_.extract(steps_.begin()).mapped().lock();
    if (const auto again = (*step)())
        steps_.emplace(*again, step);
    return true;
}

std::optional<Millis> Clock::nextDue()
{
    while (!steps_.empty() && steps_.begin()->second.expired())
        steps_.erase(steps_.begin());
    if (steps_.empty())
        return std::nullopt;
    return steps_.begin()->first;
}

} // namespace kavanti
