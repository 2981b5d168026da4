#pragma once

#include "stage/picture.h"

namespace kavanti {

enum class Hand { Hour, Minute, Second };

/// A wall clock whose three hands can each be tapped, and can show time passing.
class ClockFace : public Item {
public:
    /// Ten past ten and half a minute: no hand hides another.
    static constexpr double tenPastTen = 10 * 3600 + 10 * 60 + 30;

    /// Shows the time `seconds` after twelve o'clock.
    ClockFace(Item& parent, QPointF centre, double diameter, double seconds = tenPastTen);

    Item& hand(Hand which) const { return *hands_.at(static_cast<std::size_t>(which)); }

    /// The point on the hand at `share` of its length from the centre, in the parent's units.
    QPointF along(Hand which, double share) const;

    /// Turns `which` once round, as a minute or an hour passes, and moves the next hand on by
    /// that much. It plays once and holds; dropping the subscription freezes it where it is.
    Subscription turnOnce(Hand which);

private:
    void show(double seconds);

    std::array<Item*, 3> hands_{};
    double seconds_ = 0; ///< since twelve o'clock
};

} // namespace kavanti
