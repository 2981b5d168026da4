#include "stage/picture_cache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace kavanti {
namespace {

/// Room for two screens, each with a full-HD backdrop and what stands on it, so that going back
/// and forth between a menu and the next draws nothing anew.
constexpr qsizetype budgetInPixels = 8'000'000;

QString keyOf(const PictureRequest& request)
{
    QString key;
    QDebug(&key) << request.name << request.size << request.part;
    return key;
}

/// A picture being drawn.
struct Rendering {
    QByteArray svg;
    QRectF part;
    QImage image;
};

void paint(QPainter& painter, const Rendering& drawing)
{
    // Each band reads the picture anew: a renderer serves one thread at a time, and one read and
    // let go of on the band's own thread costs the others nothing.
    QSvgRenderer svg(drawing.svg);
    if (!svg.isValid())
        return;
    if (!drawing.part.isEmpty())
        svg.setViewBox(drawing.part);
    const QSizeF size = drawing.image.size();
    QRectF target(QPointF(), drawing.part.isEmpty()
                                 ? svg.viewBoxF().size().scaled(size, Qt::KeepAspectRatio)
                                 : size);
    target.moveCenter(QRectF(QPointF(), size).center());
    svg.render(&painter, target);
}

QByteArray contentsOf(const QString& file)
{
    QFile svg(file);
    return svg.open(QIODevice::ReadOnly) ? svg.readAll() : QByteArray();
}

} // namespace

PictureCache::PictureCache(const QDir& folder, BandPainter& bands)
    : folder_(folder), bands_(bands), kept_(budgetInPixels)
{
}

QPixmap PictureCache::pixmap(const QString& name, QSize size, const QRectF& part)
{
    if (size.isEmpty())
        return {};
    const PictureRequest request{.name = name, .size = size, .part = part};
    const QString key = keyOf(request);
    if (const QPixmap* cached = kept_.find(key))
        return *cached;
    // A picture larger than the whole budget is shown all the same, though never kept.
    return drawMissing({&request, 1}).value(key);
}

void PictureCache::prepare(std::span<const PictureRequest> requests,
                           std::span<const ImageToPaint> alongside)
{
    drawMissing(requests, alongside);
}

QHash<QString, QPixmap> PictureCache::drawMissing(std::span<const PictureRequest> requests,
                                                  std::span<const ImageToPaint> alongside)
{
    std::vector<Rendering> drawings;
    std::vector<QString> keys;
    for (const PictureRequest& request : requests) {
        QString key = keyOf(request);
        // One that is kept is marked as just used, so that keeping the others can't push it out.
        if (request.size.isEmpty() || kept_.find(key) || std::ranges::find(keys, key) != keys.end())
            continue;
        QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
        // Too large to be held in memory: it stays clear.
        if (image.isNull())
            continue;
        keys.push_back(std::move(key));
        drawings.push_back({
            .svg = contentsOf(fileOf(request.name)),
            .part = request.part,
            .image = std::move(image),
        });
    }
    std::vector<ImageToPaint> images(alongside.begin(), alongside.end());
    images.reserve(images.size() + drawings.size());
    for (Rendering& drawing : drawings) {
        images.push_back(
            {&drawing.image, [&drawing](QPainter& painter) { paint(painter, drawing); }});
    }
    bands_.paint(images);
    QHash<QString, QPixmap> drawn;
    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const QPixmap& pixmap = drawn[keys[index]] =
            QPixmap::fromImage(std::move(drawings[index].image));
        kept_.keep(keys[index], pixmap);
    }
    return drawn;
}

void PictureCache::makeRoom(qsizetype pixels)
{
    kept_.fitIn(std::max<qsizetype>(0, budgetInPixels - pixels));
}

} // namespace kavanti
