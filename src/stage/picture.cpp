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

std::optional<PictureRequest> Picture::wanted(const QTransform& toWindow, double density) const
{
    // A picture yet to be chosen, as a rhyme's before its first line, shows nothing.
    const double ownScale = scaleOf(sceneTransform());
    if (name_.isEmpty() || qFuzzyIsNull(ownScale))
        return std::nullopt;
    const double pixelsPerUnit = scaleOf(toWindow) * density / ownScale * sizeStep(ownScale);
    const Shown seen = shown();
    const QSize size = (seen.target.size() * pixelsPerUnit).toSize();
    if (size.isEmpty() || (pixmap_.size() == size && pixmapPart_ == seen.part))
        return std::nullopt;
    return PictureRequest{.name = name_, .size = size, .part = seen.part};
}

void Picture::draw(QPainter& painter)
{
    const QTransform toWindow = painter.worldTransform();
    const double density = painter.device()->devicePixelRatio();
    if (const auto request = wanted(toWindow, density)) {
        pixmap_ = stage().pictures().pixmap(request->name, request->size, request->part);
        pixmapPart_ = request->part;
    }
    if (pixmap_.isNull())
        return;

    const double ownScale = scaleOf(sceneTransform());
    drawPixmap(painter, shown().target, pixmap_, qFuzzyCompare(ownScale, sizeStep(ownScale)));
}

bool isUpright(const QTransform& toWindow)
{
    // A half turn or a mirror is no rotation to Qt, but it turns the picture all the same.
    return !toWindow.isRotating() && toWindow.m11() > 0 && toWindow.m22() > 0;
}

void drawPixmap(QPainter& painter, const QRectF& target, const QPixmap& pixmap, bool toScale)
{
    const QTransform toWindow = painter.worldTransform();
    const double density = painter.device()->devicePixelRatio();
    painter.save();
    if (isUpright(toWindow) && toScale) {
        // Pixel on pixel is both sharper and much faster than resampling.
        painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
        painter.drawPixmap((toWindow.map(target.topLeft()) * density).toPoint(), pixmap);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap, pixmap.rect());
    }
    painter.restore();
}

} // namespace kavanti
