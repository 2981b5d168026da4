/*
 * Draws the countdown ring: the clip's page picks the colour, and showLeft() sets the text and the
 * length of the arc.
 */
#include "games/timer_bar.h"

#include "kit/palette.h"

#include <QPainter>

namespace kavanti {
namespace {

constexpr double ringWidth = 16;

QColor colourOf(int look)
{
    constexpr std::array colours{palette::palm, palette::gold, palette::laterite,
                                 QColor(0x8A, 0x8F, 0xA8)};
    return colours.at(static_cast<std::size_t>(std::clamp(look, 1, 4) - 1));
}

} // namespace

TimerBar::TimerBar(Item& parent, QPointF position, int seconds)
    : Clip(parent, {position, QSizeF(diameter, diameter)}), seconds_(seconds),
      text_(addNamed<Label>("txtTimer", boundingRect().adjusted(24, 24, -24, -24),
                            TextStyle{.size = 60, .colour = palette::indigo}))
{
    // The order has to match Look, whose values are used as page numbers from 1.
    for (const QString look : {"running", "warning", "alarm", "timeup"})
        addPage(look, [this](Visit&) { update(); });
    gotoAndStop(Running);
}

void TimerBar::showLeft(const QString& left)
{
    text_.setText(left);
    // With 30 seconds in all, "12" gives 0.4; text that is no number counts as 0 and leaves no
    // arc.
    share_ = left.isEmpty() ? 1 : std::clamp(left.toDouble() / seconds_, 0.0, 1.0);
    update();
}

void TimerBar::draw(QPainter& painter)
{
    const QRectF ring = boundingRect().adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::white);
    painter.drawEllipse(boundingRect().adjusted(4, 4, -4, -4));

    QPen track(palette::sand, ringWidth);
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);

    QPen arc(colourOf(page()), ringWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so this
    // starts at the top. A share of 0.4 spans 2304, or 144 degrees.
    constexpr int top = 90 * 16;
    constexpr int full = 360 * 16;
    // Time up shows the whole ring, whatever share is left.
    if (page() == TimeUp)
        painter.drawEllipse(ring);
    else if (share_ > 0)
        painter.drawArc(ring, top, static_cast<int>(full * share_));
}

} // namespace kavanti
