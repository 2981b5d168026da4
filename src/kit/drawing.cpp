#include "kit/drawing.h"

#include "stage/bands.h"
#include "stage/picture.h"
#include "stage/stage.h"

#include <QFile>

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

Drawing::Drawing(Stage& stage, const QString& name, Reading reading)
    : path_(stage.pictures().fileOf(name))
{
    if (reading == Reading::Now)
        read();
    else
        svg_ = std::make_unique<QSvgRenderer>();
}

std::shared_ptr<const Drawing> Drawing::shared(Stage& stage, const QString& name)
{
    // By file, as two stages may read their pictures from different folders.
    static std::map<QString, std::weak_ptr<const Drawing>> held;
    const QString path = stage.pictures().fileOf(name);
    std::weak_ptr<const Drawing>& kept = held[path];
    std::shared_ptr<const Drawing> drawing = kept.lock();
    if (!drawing) {
        drawing = std::make_shared<const Drawing>(stage, name);
        kept = drawing;
    }
    return drawing;
}

void Drawing::read()
{
    if (read_)
        return;
    read_ = true;
    if (QFile file(path_); file.open(QIODevice::ReadOnly))
        file_ = file.readAll();
    svg_ = std::make_unique<QSvgRenderer>(file_);
}

QRectF Drawing::bounds(const QString& id) const
{
    return has(id) ? svg_->boundsOnElement(id) : QRectF();
}

void Drawing::render(QPainter& painter, const QString& id, const QRectF& target) const
{
    svg_->render(&painter, id, target);
}

void Drawing::renderAlone(QPainter& painter, const QString& id, const QRectF& target) const
{
    QSvgRenderer(file_).render(&painter, id, target);
}

Item& Canvas::addPart(const QString& id, const QString& name)
{
    return placed(addNamed<DrawingPart>(name, drawing_, id), id);
}

Item& Canvas::addSpot(const QString& id, const QString& name, Action onTap)
{
    Item& spot = addNamed<Item>(name, drawing_.bounds(id));
    spot.onTap(std::move(onTap));
    return placed(spot, id);
}

void Canvas::place()
{
    for (const auto& [item, id] : unplaced_) {
        if (item)
            item->setBox(drawing_.bounds(id));
    }
    unplaced_.clear();
}

Item& Canvas::placed(Item& item, const QString& id)
{
    if (!drawing_.isRead())
        unplaced_.emplace_back(&item, id);
    return item;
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
        // A whole scene outweighs most pictures on the screens before it.
        stage().pictures().makeRoom(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A large part is drawn in bands, each reading the drawing anew; a small one is quicker
        // drawn whole with the renderer at hand.
        const bool large = qsizetype(size.width()) * size.height() >= 4 * pixelsPerBand;
        const auto paint = [this, perUnit, large](QPainter& canvas) {
            canvas.setRenderHint(QPainter::Antialiasing);
            canvas.scale(perUnit, perUnit);
            canvas.translate(strokeRoom, strokeRoom);
            if (large)
                drawing_.renderAlone(canvas, id_, boundingRect());
            else
                drawing_.render(canvas, id_, boundingRect());
        };
        if (large) {
            stage().bands().paint(std::array{ImageToPaint{&image, paint}});
        } else {
            image.fill(Qt::transparent);
            QPainter canvas(&image);
            paint(canvas);
        }
        pixmap_ = QPixmap::fromImage(std::move(image));
    }
    drawPixmap(painter, room, pixmap_, qFuzzyCompare(own, 1.0));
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
