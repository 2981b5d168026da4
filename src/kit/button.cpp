/*
 * Builds pressable cards on a shared base whose contents stand in the card's face, so one shift of
 * the face moves everything. The kinds differ in what they lay out there: a sign alone, a sign
 * with text to its right, or a picture over its caption. Boxes are worked out in the face's own
 * units, and the face is shorter than the button by the card's lip.
 */
#include "kit/button.h"

namespace kavanti {
namespace {

CardStyle roundedStyle(const Sign& sign, double height)
{
    constexpr int shade = 150;
    // Half the height of the face, not of the button, makes its ends half circles: a height of 140
    // gives 65.5.
    return {.face = sign.ground,
            .lip = sign.ground.darker(shade),
            .radius = (height - Card::lipHeight) / 2};
}

QString glyphPicture(const QString& glyph)
{
    return "glyphs/" + glyph;
}

QRectF glyphBox(const Item& face, double centreX)
{
    // A face 131 high gets a sign of about 81, with about 25 above and below.
    const double side = face.height() * 0.62;
    return {centreX - side / 2, (face.height() - side) / 2, side, side};
}

QRectF captionBox(const Item& face, int textSize)
{
    constexpr double margin = 6;
    const double height = textSize * 1.5;
    return {margin, face.height() - height, face.width() - 2 * margin, height};
}

QRectF pictureBox(const Item& face, int textSize)
{
    // The picture ends where the caption begins: on a face 200 high with text of 40, the caption
    // starts at 140 and the picture runs from 10 to 140.
    const double margin = face.height() * 0.05;
    return {margin, margin, face.width() - 2 * margin, captionBox(face, textSize).top() - margin};
}

} // namespace

Button::Button(Item& parent, const QRectF& box, const CardStyle& style)
    : Multilingual(parent, box), face_(add<Card>(boundingRect(), style).face())
{
    // Even without a handler of its own, a button is pressed rather than what lies around it.
    onTap([] {});
}

void Button::setPressed(bool pressed)
{
    // Moved down by the lip's height, the face covers the lip and ends level with the button's
    // box.
    face_.setY(pressed ? Card::lipHeight : 0);
}

RoundButton::RoundButton(Item& parent, const Sign& sign, QPointF position)
    : Button(parent, {position, QSizeF(diameter, diameter)}, roundedStyle(sign, diameter)),
      glyph_(face().add<Picture>(glyphBox(face(), diameter / 2), glyphPicture(sign.glyph)))
{
}

void RoundButton::setGlyph(const QString& glyph)
{
    glyph_.setName(glyphPicture(glyph));
}

PillButton::PillButton(Item& parent, const QRectF& box, const Sign& sign, const Phrase& caption)
    : Button(parent, box, roundedStyle(sign, box.height()))
{
    const QRectF glyph = glyphBox(face(), face().height() * 0.56);
    face().add<Picture>(glyph, glyphPicture(sign.glyph));
    const QRectF text = face().boundingRect().adjusted(glyph.right() + 10, 10, -34, -10);
    translate(face().add<Label>(text, TextStyle{.size = 46, .colour = palette::white}), caption);
}

TileButton::TileButton(Item& parent, const QRectF& box, const Look& look)
    : Button(parent, box, {.face = look.face, .lip = look.lip, .radius = 32}),
      picture_(face().add<Picture>(pictureBox(face(), look.textSize), look.picture))
{
    const TextStyle style{.size = look.textSize, .colour = palette::indigo};
    translate(face().add<Label>(captionBox(face(), look.textSize), style), look.caption);
}

} // namespace kavanti
