/*
 * Stacks two rounded panels of equal size, the lip 9 units lower and behind the face although
 * added later, so that only its lower edge shows.
 */
#include "kit/card.h"

#include "stage/panel.h"

namespace kavanti {

Card::Card(Item& parent, const QRectF& box, const CardStyle& style)
    : Item(parent, box), face_(add<Panel>(boundingRect().adjusted(0, 0, 0, -lipHeight),
                                          PanelStyle{.fill = style.face, .radius = style.radius}))
{
    add<Panel>(boundingRect().adjusted(0, lipHeight, 0, 0),
               PanelStyle{.fill = style.lip, .radius = style.radius})
        .stackBefore(&face_);
}

} // namespace kavanti
