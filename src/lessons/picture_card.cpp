/*
 * Insets a picture by 50 on every side of the face of a white card with a coloured lip.
 */
#include "lessons/picture_card.h"

namespace kavanti {

PictureCard::PictureCard(Item& parent, const QRectF& box, const QString& picture, QColor lip)
    : Card(parent, box, CardStyle{.face = palette::white, .lip = lip}),
      picture_(face().add<Picture>(face().boundingRect().adjusted(50, 50, -50, -50), picture))
{
}

} // namespace kavanti
