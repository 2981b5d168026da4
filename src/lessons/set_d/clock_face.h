#pragma once

#include "stage/picture.h"

namespace kavanti {

enum class Hand { Hour, Minute, Second };

/// A wall clock whose three hands can each be tapped, and can show time passing.
class ClockFace : public Item {
public:
    /// Shows ten past ten and half a minute, so that no hand hides another.
    ClockFace(Item& parent, QPointF centre, double diameter);

    Item& hand(Hand which) const { return *hands_.at(static_cast<std::size_t>(which)); }

    /// Where a finger finds the hand best: near its tip, where it is apart from the others.
    QPointF tipOf(Hand which) const;

    /// Turns `which` once round, as a minute or an hour passes, and moves the next hand on by
    /// that much. It plays once and holds; dropping the subscription freezes it where it is.
    Subscription turnOnce(Hand which);

private:
    void show(double seconds);

    std::array<Item*, 3> hands_{};
    double seconds_ = 0; ///< since twelve o'clock
};

} // namespace kavanti
