/*
 * Puts two pages over one label, so that turning the card swaps its text between the capital and
 * the letter as given.
 */
#include "lessons/set_a/letter_card.h"

#include "kit/card.h"
#include "stage/label.h"

namespace kavanti {

QString capitalOf(const QString& letter)
{
    // What follows the first character is left as it stands; an empty letter gives an empty
    // string.
    return letter.left(1).toUpper() + letter.mid(1);
}

LetterCard::LetterCard(Item& parent, const QRectF& box, const QString& letter) : Clip(parent, box)
{
    Item& face =
        add<Card>(boundingRect(), CardStyle{.face = palette::white, .lip = palette::gold}).face();
    auto& shown =
        face.add<Label>(face.boundingRect(), TextStyle{.size = 340, .colour = palette::laterite});
    addPage({}, [&shown, capital = capitalOf(letter)](Visit&) { shown.setText(capital); });
    addPage({}, [&shown, letter](Visit&) { shown.setText(letter); });
    gotoAndStop(1);
}

} // namespace kavanti
