#include "stage/picture.h"

#include "stage/stage.h"

#include <QPainter>
#include <cmath>

namespace kavanti {
namespace {

double scaleOf(const QTransform& transform)
{
    return std::hypot(transform.m11(), transform.m12());
}

/// A picture that grows or shrinks is drawn at a few steps of size, not anew for every frame.
double sizeStep(double scale)
{
    constexpr double step = 0.5;
    return std::max(1.0, std::round(scale / step) * step);
}

} // namespace

Picture::Picture(Item& parent, const QRectF& box, QString name)
    : Item(parent, box), name_(std::move(name))
{
}

void Picture::setName(const QString& name)
{
    name_ = name;
    pixmap_ = {};
    update();
}

void Picture::draw(QPainter& painter)
{
    drawPart(painter, boundingRect());
}

void Picture::drawPart(QPainter& painter, const QRectF& target, const QRectF& part)
{
    // A picture yet to be chosen, as a rhyme's before its first line, shows nothing.
    const double ownScale = scaleOf(sceneTransform());
    if (name_.isEmpty() || qFuzzyIsNull(ownScale))
        return;
    const QTransform toWindow = painter.worldTransform();
    const double density = painter.device()->devicePixelRatio();
    const double pixelsPerUnit = scaleOf(toWindow) * density / ownScale * sizeStep(ownScale);

    const QSize size = (target.size() * pixelsPerUnit).toSize();
    if (pixmap_.size() != size || pixmapPart_ != part) {
        pixmap_ = stage().pictures().pixmap(name_, size, part);
        pixmapPart_ = part;
    }

    painter.save();
    // A half turn or a mirror is no rotation to Qt, but it turns the picture all the same.
    const bool upright = !toWindow.isRotating() && toWindow.m11() > 0 && toWindow.m22() > 0;
    if (upright && qFuzzyCompare(ownScale, sizeStep(ownScale))) {
        // Pixel on pixel is both sharper and much faster than resampling.
        painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
        painter.drawPixmap((toWindow.map(target.topLeft()) * density).toPoint(), pixmap_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap_, pixmap_.rect());
    }
    painter.restore();
}

} // namespace kavanti
