/*
 * Lays out a reading page from its `Content`: figure, card, title, text, emblem and one or two
 * arrows. Derived screens add their buttons in the boxes from bottomButton() and cardButton(),
 * which are measured from the same card.
 */
#include "shell/info_screen.h"

#include "kit/figure.h"
#include "shell/corner_clip.h"

namespace kavanti {
namespace {

constexpr QSizeF buttonSize(480, Button::smallest);
constexpr double buttonStrip = 170;

} // namespace

InfoScreen::InfoScreen(Item& parent, Shell& shell, const Content& content)
    : Screen(parent, shell, "cloth")
{
    add<Figure>(content.figure, QPointF(188, 935), 590);
    add<Card>(card);
    addNamed<Multilingual>(content.titleName, QRectF(card.left(), 8, card.width(), 124),
                           TextStyle{84, palette::indigo}, text(content.topic + ".title"));
    // With room for buttons the text box is 780 - 24 - 170 = 586 high, otherwise 780 - 24 - 32 =
    // 724.
    body_ = &addNamed<Multilingual>(
        content.textName, card.adjusted(56, 24, -56, content.roomForButtons ? -buttonStrip : -32),
        TextStyle{44, palette::indigo, QFont::Normal, Qt::AlignLeft},
        text(content.topic + ".text"));

    const Item& mcZiv = addCornerClip(*this);
    // The arrows sit below the emblem's height and equally far in from both sides, clear of the
    // corner that it fills.
    const double indent = mcZiv.width() + 100;
    const double y = safeArea().top + mcZiv.height() + 5;
    const auto addArrow = [&](const Arrow& arrow, const QString& glyph, double x) {
        leadTo(addNamed<RoundButton>(arrow.name, Sign{glyph, palette::palm}, QPointF(x, y)),
               arrow.screen);
    };
    addArrow(content.back, "back", safeArea().left + indent);
    if (content.forward)
        addArrow(*content.forward, "forward", safeArea().right - indent);
}

QRectF InfoScreen::bottomButton() const
{
    QRectF box = cardButton(0);
    box.moveTop(bottomRow(box.height()));
    return box;
}

// The top is 920 - 170 = 750, just where a text with room for buttons ends; an offset of 0 gives a
// left edge of 1032.5 - 240 = 792.5.
QRectF InfoScreen::cardButton(double offset)
{
    return {
        QPointF(card.center().x() + offset - buttonSize.width() / 2, card.bottom() - buttonStrip),
        buttonSize};
}

} // namespace kavanti
