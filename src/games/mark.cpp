/*
 * Builds a round badge once and leaves it hidden; play() then shows it and turns from a still
 * first page to a second one, whose visit keeps the animation that scales it up.
 */
#include "games/mark.h"

#include "kit/palette.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {

Mark::Mark(Item& parent, MarkKind kind, QPointF centre)
    : Clip(parent, {centre - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter)})
{
    const bool right = kind == MarkKind::Right;
    const QColor ground = right ? palette::palm : palette::laterite;
    auto& disc = add<Panel>(boundingRect(), PanelStyle{ground, diameter / 2, palette::white, 8});
    disc.add<Picture>(boundingRect().adjusted(34, 34, -34, -34),
                      right ? "glyphs/yes" : "glyphs/no");
    // Scaling works about this point; without it the mark would grow out of its top left corner.
    setTransformOriginPoint(boundingRect().center());

    addPage("rest");
    addPage("play", [this](Visit& visit) {
        visit.keep(
            animate(stage().clock(),
                    {.from = 0.2, .to = 1, .duration = 450ms, .curve = QEasingCurve::OutBack},
                    [this](double scale) { setScale(scale); }));
    });
    gotoAndStop(1);
    hide();
}

void Mark::play()
{
    show();
    // Passing through the first page leaves page 2, so a mark that already stands there enters it
    // anew and springs up again.
    gotoAndStop(1);
    gotoAndStop(2);
}

} // namespace kavanti
