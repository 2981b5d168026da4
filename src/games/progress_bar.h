#pragma once

#include "stage/item.h"

namespace kavanti {

/// How far the run has gone: its inner bar is one unit wide at the start, and one step wider at
/// each scene, the steps of a whole run making its full length.
class ProgressBar : public Item {
public:
    static constexpr double length = 700;

    ProgressBar(Item& parent, QPointF position, int scenes);

    void reset();
    void moveOn();

    double barWidth() const { return barWidth_; }

protected:
    void draw(QPainter& painter) override;

private:
    double step_;
    double barWidth_ = 1;
};

} // namespace kavanti
