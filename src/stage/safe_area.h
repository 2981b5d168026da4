#pragma once

#include <QRectF>
#include <QSize>

namespace kavanti {

/// The design area, in stage units. Every device shows all of it.
inline constexpr QRectF stageRect(0, 0, 1920, 1080);

/// The edges of what a screen shows when the stage is scaled to fit it and centred.
struct SafeArea {
    /// The gap between an edge and a button placed against it.
    static constexpr double padding = 5;

    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;

    QRectF rect() const { return {QPointF(left, top), QPointF(right, bottom)}; }
    bool operator==(const SafeArea&) const = default;
};

SafeArea findCorners(QSize screen);

} // namespace kavanti
