#pragma once

#include "stage/item.h"

#include <QColor>
#include <QPixmap>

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
    void drawShape(QPainter& painter) const;

    PanelStyle style_;
    QPixmap drawn_;
};

} // namespace kavanti
