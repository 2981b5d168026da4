#pragma once

#include "stage/notice.h"

#include <chrono>
#include <map>
#include <optional>

namespace kavanti {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// The one clock behind pages, timers, tweens and sound positions. It moves only when told to,
/// and stands still while a handler runs.
class Clock {
public:
    /// A step of some running job. It answers with the time of the next step, if there is one.
    using Step = std::function<std::optional<Millis>()>;

    Millis now() const { return now_; }

    Subscription schedule(Millis due, Step step);
    Subscription after(Millis delay, Action action);

    /// Calls `onTick` with 1, 2 … `count`, an interval apart.
    Subscription ticks(Millis interval, int count, std::function<void(int)> onTick);

    /// Moves to the first step due by `limit` and runs it. With none, moves to `limit` and
    /// answers false. Steps due together run in the order in which they were scheduled.
    bool runNext(Millis limit);

    std::optional<Millis> nextDue();

    /// The steps in the queue, those of dropped timers included until they are swept away.
    std::size_t queued() const { return steps_.size(); }

    /// How often the display can show a new picture.
    Millis frameInterval() const { return frameInterval_; }
    void setFrameInterval(Millis interval) { frameInterval_ = interval; }

private:
    Millis now_{0};
    Millis frameInterval_{16};
    std::multimap<Millis, std::weak_ptr<Step>> steps_;
    std::size_t sizeAfterSweep_ = 0;
};

} // namespace kavanti
