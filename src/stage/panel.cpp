#include "stage/panel.h"

#include <QPainter>

namespace kavanti {

Panel::Panel(Item& parent, const QRectF& box, const PanelStyle& style)
    : Item(parent, box), style_(style)
{
}

void Panel::draw(QPainter& painter)
{
    const double inset = style_.outlineWidth / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(style_.fill);
    painter.setPen(inset > 0 ? QPen(style_.outline, style_.outlineWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset),
                            style_.radius - inset, style_.radius - inset);
}

} // namespace kavanti
