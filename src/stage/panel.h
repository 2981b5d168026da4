#pragma once

#include "stage/item.h"

#include <QColor>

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
    PanelStyle style_;
};

} // namespace kavanti
