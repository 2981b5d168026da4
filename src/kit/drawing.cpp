#include "kit/drawing.h"

#include "stage/stage.h"

#include <QPainter>
#include <cmath>

namespace kavanti {
namespace {

/// Strokes reach past an element's outline; this much room keeps them whole.
constexpr double strokeRoom = 12;

double scaleOf(const QTransform& transform)
{
    return std::hypot(transform.m11(), transform.m12());
}

} // namespace

Drawing::Drawing(Stage& stage, const QString& name)
    : svg_(std::make_unique<QSvgRenderer>(stage.pictures().fileOf(name)))
{
}

QRectF Drawing::bounds(const QString& id) const
{
    return has(id) ? svg_->boundsOnElement(id) : QRectF();
}

void Drawing::render(QPainter& painter, const QString& id, const QRectF& target) const
{
    svg_->render(&painter, id, target);
}

Item& Canvas::addPart(const QString& id, const QString& name)
{
    return addNamed<DrawingPart>(name, drawing_, id);
}

Item& Canvas::addSpot(const QString& id, const QString& name, Action onTap)
{
    Item& spot = addNamed<Item>(name, drawing_.bounds(id));
    spot.onTap(std::move(onTap));
    return spot;
}

DrawingPart::DrawingPart(Item& parent, const Drawing& drawing, const QString& id)
    : Item(parent, drawing.bounds(id)), drawing_(drawing), id_(id)
{
}

void DrawingPart::draw(QPainter& painter)
{
    const QTransform toWindow = painter.worldTransform();
    const double own = scaleOf(sceneTransform());
    if (qFuzzyIsNull(own))
        return;
    // Drawn for the window alone, so that a part that turns, squeezes or zooms isn't drawn anew
    // for every frame.
    const double perUnit = scaleOf(toWindow) / own * painter.device()->devicePixelRatio();
    const QRectF room = boundingRect().adjusted(-strokeRoom, -strokeRoom, strokeRoom, strokeRoom);
    const QSize size = (room.size() * perUnit).toSize();
    if (pixmap_.size() != size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter canvas(&image);
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.scale(perUnit, perUnit);
        canvas.translate(strokeRoom, strokeRoom);
        drawing_.render(canvas, id_, boundingRect());
        canvas.end();
        pixmap_ = QPixmap::fromImage(std::move(image));
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(room, pixmap_, pixmap_.rect());
    painter.restore();
}

void transformAbout(Item& item, QPointF pivot, double degrees, double scaleX, double scaleY)
{
    QTransform turn;
    turn.translate(pivot.x(), pivot.y());
    turn.rotate(degrees);
    turn.scale(scaleX, scaleY);
    turn.translate(-pivot.x(), -pivot.y());
    item.setTransform(turn);
}

} // namespace kavanti
