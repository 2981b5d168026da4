/*
 * Finds how far a screen sees past the design area by growing its shape until it covers that area.
 */
#include "stage/safe_area.h"

#include <cmath>

namespace kavanti {

SafeArea findCorners(QSize screen)
{
    // A 2400 × 1080 screen gives a side of 240 and an end of 0.
    const QSizeF shown = QSizeF(screen).scaled(stageRect.size(), Qt::KeepAspectRatioByExpanding);
    const QSizeF margin = (shown - stageRect.size()) / 2;
    const double side = std::round(margin.width());
    const double end = std::round(margin.height());
    return {
        .top = stageRect.top() - end,
        .bottom = stageRect.bottom() + end,
        .left = stageRect.left() - side,
        .right = stageRect.right() + side,
    };
}

} // namespace kavanti
