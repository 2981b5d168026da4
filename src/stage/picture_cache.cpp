#include "stage/picture_cache.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kavanti {
namespace {

/// Room for two screens, each with a full-HD backdrop and what stands on it, so that going back
/// and forth between a menu and the next draws nothing anew.
constexpr qsizetype budgetInPixels = 8'000'000;

qsizetype pixelsOf(QSize size)
{
    return qsizetype(size.width()) * size.height();
}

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
    cache_.insert(key, new QPixmap(drawn), pixelsOf(size));
    return drawn;
}

void PictureCache::makeRoom(QSize size)
{
    cache_.setMaxCost(std::max<qsizetype>(0, budgetInPixels - pixelsOf(size)));
    cache_.setMaxCost(budgetInPixels);
}

} // namespace kavanti
