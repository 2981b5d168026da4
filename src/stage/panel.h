#pragma once

#include "stage/item.h"

#include <QColor>
#include <QImage>

namespace kavanti {

struct PanelStyle {
    QColor fill = Qt::transparent;
    double radius = 0;
    QColor outline = Qt::transparent;
    double outlineWidth = 0;
};

/// A rounded rectangle.
class Panel : public Item {
public:
    Panel(Item& parent, const QRectF& box, const PanelStyle& style);

protected:
    void draw(QPainter& painter) override;

private:
    /// The rounded rectangle, filling `box`.
    void drawShape(QPainter& painter, const QRectF& box) const;

    /// Draws the panel at `pixels`, a box in whole pixels of the painter's device, from its corners
    /// and edges drawn once at that scale; false where the box is too small for them.
    bool drawFromCorners(QPainter& painter, const QRect& pixels, double pixelsPerUnit);

    /// The panel drawn at `size` in pixels, shared with every panel of the same style and size.
    QImage drawnAlike(QSize size) const;

    PanelStyle style_;
    QImage drawn_;
    /// The panel drawn just large enough for its corners to meet a row and a column of its edges,
    /// at `cornersPerUnit` pixels to a unit.
    QImage corners_;
    double cornersPerUnit_ = 0;
};

} // namespace kavanti
