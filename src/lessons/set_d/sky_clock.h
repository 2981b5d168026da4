#pragma once

#include "stage/picture.h"

namespace kavanti {

/// The six parts of the day, in their order round the clock.
enum class Period { Dawn, Morning, Noon, Evening, Night, Midnight };

/// The sky over a compound at each part of the day. Moving to a period fades in its sky while the
/// sun or the moon travels across to where it stands then; it plays once and holds.
class SkyClock : public Item {
public:
    SkyClock(Item& parent, const QRectF& box, Period shown);

    Period period() const { return shown_; }
    void play(Period period);

private:
    void place(double turn);

    Period shown_;
    Picture& before_;
    Picture& after_;
    Picture& sun_;
    Picture& moon_;
    Subscription fading_;
    Subscription travelling_;
    double turn_ = 0; ///< of the sun round the sky: 0 rising, 0.25 overhead, 0.5 setting
};

} // namespace kavanti
