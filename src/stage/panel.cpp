#include "stage/panel.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace kavanti {
namespace {

/// A panel up to this size in pixels, such as a badge, is drawn once and copied after; a larger one
/// would hold too much memory so, and is put together from its corners and edges, drawn once.
constexpr qsizetype largestKept = qsizetype{160} * 160;

/// The panels kept drawn, for all to share, take no more memory than this.
constexpr qsizetype mostDrawnBytes = qsizetype{512} << 10;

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
    if (!upright || size.isEmpty()) {
        drawShape(painter, boundingRect());
        return;
    }
    if (qsizetype(size.width()) * size.height() > largestKept) {
        // Set on whole pixels, as a panel kept drawn is.
        const QPoint corner = (toWindow.map(boundingRect().topLeft()) * density).toPoint();
        const double pixelsPerUnit = toWindow.m11() * density;
        if (!drawFromCorners(painter, QRect(corner, size), pixelsPerUnit))
            drawShape(painter, boundingRect());
        return;
    }
    if (drawn_.size() != size)
        drawn_ = drawnAlike(size);
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.drawImage((toWindow.map(boundingRect().topLeft()) * density).toPoint(), drawn_);
    painter.restore();
}

QImage Panel::drawnAlike(QSize size) const
{
    // A menu shows many panels alike, and is made anew on every visit.
    static QHash<QString, QImage> drawn;
    static qsizetype drawnBytes = 0;
    const QString key = QString::asprintf("%08x %08x %g %g %g %g %dx%d", style_.fill.rgba(),
                                          style_.outline.rgba(), style_.outlineWidth, style_.radius,
                                          width(), height(), size.width(), size.height());
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter canvas(&image);
    canvas.scale(size.width() / width(), size.height() / height());
    canvas.translate(-boundingRect().topLeft());
    drawShape(canvas, boundingRect());
    canvas.end();
    // Those of panels that grow or shrink as they move, or of screens gone, would pile up: those
    // that no panel shows go first.
    if (drawnBytes + image.sizeInBytes() > mostDrawnBytes) {
        drawn.removeIf([](const auto& each) { return each.value().isDetached(); });
        drawnBytes = 0;
        for (const QImage& each : std::as_const(drawn))
            drawnBytes += each.sizeInBytes();
    }
    drawnBytes += image.sizeInBytes();
    return drawn[key] = image;
}

bool Panel::drawFromCorners(QPainter& painter, const QRect& pixels, double pixelsPerUnit)
{
    // A corner reaches as far as its arc, with a pixel to spare for the shading of its edge.
    const int reach = int(std::ceil(style_.radius * pixelsPerUnit)) + 1;
    const int across = 2 * reach + 1;
    if (pixels.width() < across || pixels.height() < across)
        return false;
    if (corners_.isNull() || !qFuzzyCompare(cornersPerUnit_, pixelsPerUnit)) {
        corners_ = QImage(across, across, QImage::Format_ARGB32_Premultiplied);
        corners_.fill(Qt::transparent);
        QPainter canvas(&corners_);
        canvas.scale(pixelsPerUnit, pixelsPerUnit);
        // The panel's shape, shrunk to the tile, with its corners and edges as in the whole.
        drawShape(canvas, QRectF(QPointF(), QSizeF(across, across) / pixelsPerUnit));
        cornersPerUnit_ = pixelsPerUnit;
    }
    const double density = painter.device()->devicePixelRatio();
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    const int inner = across - 2 * reach;
    const QRect middle = pixels.adjusted(reach, reach, -reach, -reach);
    const int right = pixels.right() - reach + 1;
    const int bottom = pixels.bottom() - reach + 1;
    const int farSide = across - reach;
    // Corners.
    painter.drawImage(pixels.topLeft(), corners_, QRect(0, 0, reach, reach));
    painter.drawImage(QPoint(right, pixels.top()), corners_, QRect(farSide, 0, reach, reach));
    painter.drawImage(QPoint(pixels.left(), bottom), corners_, QRect(0, farSide, reach, reach));
    painter.drawImage(QPoint(right, bottom), corners_, QRect(farSide, farSide, reach, reach));
    // Edges: a row or a column of the tile's, repeated along the side.
    painter.drawImage(QRect(middle.left(), pixels.top(), middle.width(), reach), corners_,
                      QRect(reach, 0, inner, reach));
    painter.drawImage(QRect(middle.left(), bottom, middle.width(), reach), corners_,
                      QRect(reach, farSide, inner, reach));
    painter.drawImage(QRect(pixels.left(), middle.top(), reach, middle.height()), corners_,
                      QRect(0, reach, reach, inner));
    painter.drawImage(QRect(right, middle.top(), reach, middle.height()), corners_,
                      QRect(farSide, reach, reach, inner));
    // The inside, all of one colour.
    painter.fillRect(middle, QColor::fromRgba(qUnpremultiply(corners_.pixel(reach, reach))));
    painter.restore();
    return true;
}

void Panel::drawShape(QPainter& painter, const QRectF& box) const
{
    const double inset = style_.outlineWidth / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(style_.fill);
    painter.setPen(inset > 0 ? QPen(style_.outline, style_.outlineWidth) : QPen(Qt::NoPen));
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), style_.radius - inset,
                            style_.radius - inset);
}

} // namespace kavanti
