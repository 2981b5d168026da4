/*
 * Puts either a picture or a caption on a card, and the picture wins if the face has both.
 */
#include "games/answer_tile.h"

#include "kit/card.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double inset = 18;

/// Long meanings ("segunda-feira", "¡Feliz cumpleaños!") must still fit a narrow tile.
constexpr int captionSize = 46;

} // namespace

AnswerTile::AnswerTile(Item& parent, const QRectF& box, const TileFace& face)
    : Multilingual(parent, box)
{
    Item& card = add<Card>(boundingRect(), CardStyle{.radius = 36}).face();
    const QRectF inside = card.boundingRect().adjusted(inset, inset, -inset, -inset);
    if (face.isPicture()) {
        card.add<Picture>(inside, face.picture);
        // A picture tile leaves before translate is reached, so it has no caption that would have
        // to follow the language.
        return;
    }
    translate(card.add<Label>(inside, TextStyle{.size = captionSize, .colour = palette::indigo}),
              face.caption);
}

} // namespace kavanti
