#pragma once

#include "stage/picture.h"
#include "stage/stage.h"

namespace kavanti {

/// Adds the app's emblem in the top left corner of the safe area.
inline Picture& addCornerClip(Item& screen)
{
    constexpr QSizeF size(110, 110);
    const QPointF corner = screen.stage().safeArea().rect().topLeft();
    const QPointF padding(SafeArea::padding, SafeArea::padding);
    return screen.addNamed<Picture>("mcZiv", QRectF(corner + padding, size), "emblems/drum");
}

} // namespace kavanti
