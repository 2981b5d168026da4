#include "kit/drawing.h"

#include "stage/bands.h"
#include "stage/picture.h"
#include "stage/stage.h"

#include <QFile>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kavanti {
namespace {

/// Strokes reach past an element's outline; this much room keeps them whole.
constexpr double strokeRoom = 12;

/// The side of a cell of the grid in which a large part is drawn, in pixels.
constexpr int cellPixels = 64;

/// Where a part is drawn, in its own units: its box with room for its strokes.
QRectF roomOf(const Item& part)
{
    return part.boundingRect().adjusted(-strokeRoom, -strokeRoom, strokeRoom, strokeRoom);
}

/// The cells of `cells` that are `wanted`, as few rectangles: the runs of each row, each carried
/// on down over the rows below that have the same run.
std::vector<QRect> runsOf(const QRect& cells, const std::function<bool(QPoint)>& wanted)
{
    std::vector<QRect> runs;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right();) {
            if (!wanted({column, row})) {
                ++column;
                continue;
            }
            const int first = column;
            while (column <= cells.right() && wanted({column, row}))
                ++column;
            const auto above = std::ranges::find_if(runs, [&](const QRect& run) {
                return run.left() == first && run.right() == column - 1 && run.bottom() == row - 1;
            });
            if (above != runs.end())
                above->setBottom(row);
            else
                runs.emplace_back(QPoint(first, row), QPoint(column - 1, row));
        }
    }
    return runs;
}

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
    shared_.setDocument(file_);
}

QRectF Drawing::bounds(const QString& id) const
{
    return has(id) ? svg_->boundsOnElement(id) : QRectF();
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

DrawingPart::~DrawingPart()
{
    finishAside();
}

void DrawingPart::release()
{
    finishAside();
    pixmap_ = {};
    patches_.clear();
    painted_.clear();
    cellsDrawn_.clear();
}

double DrawingPart::perUnitThrough(const QTransform& toWindow, double density) const
{
    const double own = scaleOf(sceneTransform());
    // Drawn for the window alone, so that a part that turns, squeezes or zooms isn't drawn anew
    // for every frame.
    return qFuzzyIsNull(own) ? 0 : scaleOf(toWindow) / own * density;
}

bool DrawingPart::drawnInSight(double perUnit) const
{
    const QSizeF size = roomOf(*this).size() * perUnit;
    return size.width() * size.height() >= 4 * pixelsPerBand;
}

void DrawingPart::wantDrawn(const QTransform& toWindow, double density,
                            std::vector<ImageToPaint>& toPaint)
{
    const double perUnit = perUnitThrough(toWindow, density);
    if (qFuzzyIsNull(perUnit))
        return;
    for (const QRect& pixels : missing(perUnit)) {
        Painted& painted = painted_.emplace_back(Painted{
            .pixels = pixels,
            .perUnit = perUnit,
            .image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied),
        });
        // What was read to paint it would otherwise stay as long as the drawing. Its bands borrow
        // renderers that each thread reads once, so that a band costs little more than its pixels.
        toPaint.push_back({.image = &painted.image,
                           .paint = painterOf(painted),
                           .painted = [this] { drawing_.releaseRenderers(); },
                           .pixelsPerBand = pixelsPerBand / 4});
    }
}

void DrawingPart::drawAhead()
{
    const std::optional<Stage::Frame>& frame = stage().lastFrame();
    if (!frame)
        return;
    finishAside();
    std::vector<ImageToPaint> toPaint;
    wantDrawn(deviceTransform(frame->toWindow), frame->density, toPaint);
    if (!toPaint.empty())
        aside_ = stage().bands().paintAside(std::move(toPaint));
}

void DrawingPart::finishAside()
{
    if (aside_)
        std::exchange(aside_, {})->wait();
}

std::function<void(QPainter&)> DrawingPart::painterOf(const Painted& painted) const
{
    return [this, perUnit = painted.perUnit, corner = painted.pixels.topLeft()](QPainter& canvas) {
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.translate(-corner);
        canvas.scale(perUnit, perUnit);
        canvas.translate(strokeRoom, strokeRoom);
        // Bands of one part may be painted on several threads at once.
        drawing_.renderShared(canvas, id_, boundingRect());
    };
}

std::vector<QRect> DrawingPart::missing(double perUnit)
{
    const QRectF room = roomOf(*this);
    const QRect whole(QPoint(), (room.size() * perUnit).toSize());
    if (whole.isEmpty())
        return {};
    const bool samePerUnit = !painted_.empty() ? qFuzzyCompare(painted_.back().perUnit, perUnit)
                                               : qFuzzyCompare(drawnPerUnit_, perUnit);
    if (!samePerUnit)
        release();
    drawnPerUnit_ = perUnit;
    if (!drawnInSight(perUnit)) {
        if (pixmap_.size() == whole.size() || !painted_.empty())
            return {};
        return {whole};
    }

    const int columns = (whole.width() + cellPixels - 1) / cellPixels;
    const int rows = (whole.height() + cellPixels - 1) / cellPixels;
    const std::size_t cellCount = std::size_t(columns) * std::size_t(rows);
    if (cellsDrawn_.size() != cellCount) {
        release();
        cellsDrawn_.assign(cellCount, false);
    }
    const QRectF sight = mapRectFromScene(stage().shownArea()) & room;
    const QRect seen = QRectF((sight.topLeft() - room.topLeft()) * perUnit, sight.size() * perUnit)
                           .toAlignedRect() &
                       whole;
    if (seen.isEmpty())
        return {};
    const QRect cells(QPoint(seen.left() / cellPixels, seen.top() / cellPixels),
                      QPoint(seen.right() / cellPixels, seen.bottom() / cellPixels));
    const auto drawn = [this, columns](QPoint cell) -> std::vector<bool>::reference {
        return cellsDrawn_[std::size_t(cell.y()) * std::size_t(columns) + std::size_t(cell.x())];
    };
    std::vector<QRect> wanted;
    qsizetype pixels = 0;
    for (const QRect& run : runsOf(cells, [&](QPoint cell) { return !drawn(cell); })) {
        for (int row = run.top(); row <= run.bottom(); ++row) {
            for (int column = run.left(); column <= run.right(); ++column)
                drawn({column, row}) = true;
        }
        const QRect& each =
            wanted.emplace_back(QRect(run.topLeft() * cellPixels, run.size() * cellPixels) & whole);
        pixels += qsizetype(each.width()) * each.height();
    }
    if (!wanted.empty()) {
        for (const Patch& patch : patches_)
            pixels += qsizetype(patch.pixels.width()) * patch.pixels.height();
        for (const Painted& painted : painted_)
            pixels += qsizetype(painted.pixels.width()) * painted.pixels.height();
        // A whole scene outweighs most pictures on the screens before it.
        stage().pictures().makeRoom(pixels);
    }
    return wanted;
}

void DrawingPart::draw(QPainter& painter)
{
    const double density = painter.device()->devicePixelRatio();
    const double perUnit = perUnitThrough(painter.worldTransform(), density);
    if (qFuzzyIsNull(perUnit))
        return;
    finishAside();
    // What the frame did not draw ahead, such as a part that came into sight as it was made, is
    // drawn here and now.
    std::vector<ImageToPaint> toPaint;
    wantDrawn(painter.worldTransform(), density, toPaint);
    stage().bands().paint(toPaint);
    for (Painted& painted : painted_) {
        QPixmap pixmap = QPixmap::fromImage(std::move(painted.image));
        if (drawnInSight(perUnit))
            patches_.push_back({painted.pixels, std::move(pixmap)});
        else
            pixmap_ = std::move(pixmap);
    }
    painted_.clear();

    const QRectF room = roomOf(*this);
    const bool toScale = qFuzzyCompare(scaleOf(sceneTransform()), 1.0);
    if (!drawnInSight(perUnit)) {
        drawPixmap(painter, room, pixmap_, toScale);
        return;
    }
    const QTransform toWindow = painter.worldTransform();
    if (isUpright(toWindow) && toScale) {
        // Pixel on pixel, each patch from one corner, so that no seam opens between them.
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
        const QPoint corner = (toWindow.map(room.topLeft()) * density).toPoint();
        for (const Patch& patch : patches_)
            painter.drawPixmap(corner + patch.pixels.topLeft(), patch.pixmap);
        painter.restore();
        return;
    }
    for (const Patch& patch : patches_) {
        const QRectF target(room.topLeft() + QPointF(patch.pixels.topLeft()) / perUnit,
                            QSizeF(patch.pixels.size()) / perUnit);
        drawPixmap(painter, target, patch.pixmap, false);
    }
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
