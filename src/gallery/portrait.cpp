/*
 * Draws a framed picture with a name plate as a stack of panels, sized from the box it is given.
 * Later children cover earlier ones, so the order runs shadow, frame, window, picture, plate and
 * name.
 */
#include "gallery/portrait.h"

#include "kit/palette.h"
#include "stage/label.h"
#include "stage/panel.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double frame = 14;
constexpr double ribbonShare = 0.17;
constexpr double shadowOpacity = 0.22;

} // namespace

Portrait::Portrait(Item& parent, const QRectF& box, const QString& picture, const QString& name,
                   Lock lock)
    : Item(parent, box)
{
    const bool locked = lock == Lock::Locked;
    const double radius = width() * 0.08;
    add<Panel>(boundingRect().translated(0, 10), PanelStyle{palette::indigo.darker(180), radius});
    add<Panel>(boundingRect(), PanelStyle{locked ? palette::sand : palette::gold, radius});

    const double ribbon = height() * ribbonShare;
    // In a box of 560 by 480 the ribbon takes 81.6, which leaves a window of 532 by 370.4 inside
    // the frame of 14.
    const QRectF window = boundingRect().adjusted(frame, frame, -frame, -frame - ribbon);
    add<Panel>(window, PanelStyle{locked ? palette::indigo : palette::cream, radius - frame});
    auto& shown = add<Picture>(window.adjusted(4, 4, -4, -4), picture);
    if (locked)
        shown.setOpacity(shadowOpacity);

    const QRectF plate(frame, height() - frame - ribbon + 8, width() - 2 * frame, ribbon - 8);
    const QColor ground = locked ? palette::indigo.lighter(130) : palette::laterite;
    add<Panel>(plate, PanelStyle{ground, plate.height() / 2});
    // The name grows with the plate but stays between 36 and 72. A box 480 high has a plate of
    // 73.6, which gives 40 once the fraction is dropped.
    const int textSize = static_cast<int>(std::clamp(plate.height() * 0.55, 36.0, 72.0));
    add<Label>(plate.adjusted(12, 0, -12, 0), TextStyle{textSize, palette::white}, name);
}

} // namespace kavanti
