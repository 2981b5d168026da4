/*
 * Draws a rounded track with a bar inside that grows by a fixed step. reset() hides it and takes
 * the bar back to one unit; each moveOn() shows it again, one step longer.
 */
#include "games/progress_bar.h"

#include "kit/palette.h"

#include <QPainter>

namespace kavanti {
namespace {

constexpr double inset = 7;
constexpr double thickness = 40;

} // namespace

ProgressBar::ProgressBar(Item& parent, QPointF position, int scenes)
    : Item(parent, {position, QSizeF(length + 1 + 2 * inset, thickness + 2 * inset)}),
      step_(length / std::max(scenes, 1))
{
}

void ProgressBar::reset()
{
    hide();
    barWidth_ = 1;
    update();
}

void ProgressBar::moveOn()
{
    show();
    // The bar starts at 1, so a whole run ends at length + 1, and further calls leave it there.
    barWidth_ = std::min(barWidth_ + step_, length + 1);
    update();
}

void ProgressBar::draw(QPainter& painter)
{
    painter.setPen(QPen(palette::sand, 3));
    painter.setBrush(palette::white);
    painter.drawRoundedRect(boundingRect().adjusted(1.5, 1.5, -1.5, -1.5), height() / 2,
                            height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::palm);
    // A bar narrower than it is thick could not have fully round ends, so short ones are drawn 40
    // wide while barWidth_ keeps the true value.
    const QRectF bar(inset, inset, std::max(barWidth_, thickness), thickness);
    if (barWidth_ > 1)
        painter.drawRoundedRect(bar, thickness / 2, thickness / 2);
}

} // namespace kavanti
