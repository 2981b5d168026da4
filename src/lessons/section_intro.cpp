/*
 * Lays out a section's card, centred across the safe area, with the picture on the left and the
 * texts on the right. A look with a hint also gets the hint's text and a start button below the
 * card.
 */
#include "lessons/section_intro.h"

#include "stage/stage.h"

namespace kavanti {

SectionIntro::SectionIntro(Item& parent, const Look& look, const Action& start) : Item(parent)
{
    const QPointF middle = stage().safeArea().rect().center();
    Item& face = add<Card>(QRectF(middle.x() - 620, 150, 1240, 640),
                           CardStyle{.face = palette::cream, .lip = look.colour})
                     .face();
    face.add<Picture>(QRectF(50, 60, 460, 460), look.picture);
    face.addNamed<Multilingual>("mcSectionTitle", QRectF(540, 60, 650, 180),
                                TextStyle{.size = 80, .colour = palette::indigo}, look.title);
    // Without a hint the page has no button either, so `start` goes unused.
    if (!look.hint)
        return;
    face.addNamed<Multilingual>("mcHint", QRectF(540, 260, 650, 300),
                                TextStyle{.size = 48, .colour = palette::indigo}, *look.hint);
    auto& button = addNamed<RoundButton>("btnStart", Sign{"forward", palette::palm});
    button.setPos(middle.x() - RoundButton::diameter / 2, 830);
    button.onTap(start);
}

} // namespace kavanti
