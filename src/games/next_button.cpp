/*
 * Builds both looks once, one on top of the other, and lets two pages switch which of them is
 * shown.
 */
#include "games/next_button.h"

namespace kavanti {

NextButton::NextButton(Item& parent, const Course& course, QPointF position)
    : Clip(parent, {position, size})
{
    auto& start =
        add<PillButton>(boundingRect(), Sign{"play", palette::palm}, course.text("game.start"));
    auto& next =
        add<PillButton>(boundingRect(), Sign{"forward", palette::palm}, course.text("game.next"));
    // The captured references name child buttons, not locals, so the pages can still use them
    // after the constructor ends.
    addPage("start", [&](Visit&) {
        start.show();
        next.hide();
    });
    addPage("next", [&](Visit&) {
        start.hide();
        next.show();
    });
    gotoAndStop(1);
}

} // namespace kavanti
