#include "stage/picture_cache.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kavanti {
namespace {

/// Room for two full-HD backdrops and what stands on them.
constexpr qsizetype budgetInPixels = 5'000'000;

QPixmap render(const QString& file, QSize size, const QRectF& part)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (QSvgRenderer svg(file); svg.isValid()) {
        if (!part.isEmpty())
            svg.setViewBox(part);
        QRectF target(QPointF(), part.isEmpty()
                                     ? svg.viewBoxF().size().scaled(size, Qt::KeepAspectRatio)
                                     : QSizeF(size));
        target.moveCenter(QRectF(image.rect()).center());
        QPainter painter(&image);
        svg.render(&painter, target);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

PictureCache::PictureCache(const QDir& folder) : folder_(folder), cache_(budgetInPixels) {}

QPixmap PictureCache::pixmap(const QString& name, QSize size, const QRectF& part)
{
    if (size.isEmpty())
        return {};
    QString key;
    QDebug(&key) << name << size << part;
    if (const QPixmap* cached = cache_[key])
        return *cached;

    QPixmap drawn = render(folder_.filePath(name + ".svg"), size, part);
    cache_.insert(key, new QPixmap(drawn), qsizetype(size.width()) * size.height());
    return drawn;
}

} // namespace kavanti
