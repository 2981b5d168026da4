#include "stage/panel.h"

#include <QPainter>

namespace kavanti {
namespace {

/// A panel up to this size in pixels, such as a badge, is drawn once and copied after; a larger one
/// would hold more memory than drawing it costs time, and a screen has few of them.
constexpr qsizetype largestKept = qsizetype{160} * 160;

} // namespace

Panel::Panel(Item& parent, const QRectF& box, const PanelStyle& style)
    : Item(parent, box), style_(style)
{
}

void Panel::draw(QPainter& painter)
{
    // Filling an antialiased outline has a cost of its own for every panel, which a screen of
    // them, such as the drawer of legends as it slides, can't pay on every frame.
    const QTransform toWindow = painter.worldTransform();
    const double density = painter.device()->devicePixelRatio();
    const bool upright = toWindow.type() <= QTransform::TxScale && toWindow.m11() > 0 &&
                         qFuzzyCompare(toWindow.m11(), toWindow.m22());
    const QSize size = (boundingRect().size() * toWindow.m11() * density).toSize();
    if (!upright || size.isEmpty() || qsizetype(size.width()) * size.height() > largestKept) {
        drawShape(painter);
        return;
    }
    if (drawn_.size() != size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter canvas(&image);
        canvas.scale(size.width() / width(), size.height() / height());
        canvas.translate(-boundingRect().topLeft());
        drawShape(canvas);
        canvas.end();
        drawn_ = QPixmap::fromImage(std::move(image));
    }
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.drawPixmap((toWindow.map(boundingRect().topLeft()) * density).toPoint(), drawn_);
    painter.restore();
}

void Panel::drawShape(QPainter& painter) const
{
    const double inset = style_.outlineWidth / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(style_.fill);
    painter.setPen(inset > 0 ? QPen(style_.outline, style_.outlineWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset),
                            style_.radius - inset, style_.radius - inset);
}

} // namespace kavanti
