/*
 * Lays out the gift page once, in the constructor, centred on the middle of the safe area: a card
 * with the award above, one or two buttons below. The award is only shown here; the caller adds it
 * to the progress. Both buttons do nothing but pass the tap to the actions in `ways`.
 */
#include "lessons/gift_page.h"

#include "stage/stage.h"

namespace kavanti {

GiftPage::GiftPage(Item& parent, const Course& course, int award, QColor colour, const Ways& ways)
    : Item(parent)
{
    const QPointF middle = stage().safeArea().rect().center();
    Item& face = add<Card>(QRectF(middle.x() - 460, 150, 920, 560),
                           CardStyle{.face = palette::cream, .lip = colour})
                     .face();
    face.add<Picture>(QRectF(60, 40, 360, 360), "noto/wrapped-gift");
    face.add<Picture>(QRectF(470, 60, 150, 150), "noto/star");
    face.addNamed<Label>("txtAward", QRectF(430, 200, 460, 170),
                         TextStyle{.size = 140, .colour = palette::laterite},
                         "+" + QString::number(award));
    face.add<Multilingual>(QRectF(40, 420, 840, 110),
                           TextStyle{.size = 64, .colour = palette::indigo},
                           course.text("lesson.wellDone"));

    const double width = 560;
    const bool both = ways.play.has_value();
    // Two buttons and their gap of 40 take 1160, so the pair starts 580 left of the middle; one
    // alone starts 280 left of it.
    const double left = middle.x() - (both ? width + 20 : width / 2);
    auto& restart =
        addNamed<PillButton>("btnRestart", QRectF(left, 760, width, 140),
                             Sign{"undo", palette::indigo}, course.text("lesson.restart"));
    restart.onTap(ways.restart);
    if (both) {
        auto& play = addNamed<PillButton>("btnPlay", QRectF(left + width + 40, 760, width, 140),
                                          Sign{"play", palette::palm}, course.text("lesson.play"));
        play.onTap(*ways.play);
    }
}

} // namespace kavanti
