#include "stage/picture_cache.h"

#include "stage/memory.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace kavanti {
namespace {

/// Room for two screens, each with a full-HD backdrop and what stands on it, so that going back
/// and forth between a menu and the next draws nothing anew.
constexpr qsizetype budgetAtFullHd = 8'000'000;
constexpr qsizetype fullHd = qsizetype{1920} * 1080;

/// That room on `screen`: less in proportion on a smaller one, and no more on a larger one.
qsizetype budgetFor(QSize screen)
{
    const qsizetype pixels = qsizetype(screen.width()) * screen.height();
    return pixels > 0 && pixels < fullHd ? budgetAtFullHd * pixels / fullHd : budgetAtFullHd;
}

/// Of that budget, what is drawn ahead takes at most this: every backdrop, packed, at a screen of
/// full HD or more.
constexpr qsizetype packedBudgetInBytes = qsizetype{8} << 20;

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
    QImage image = {};
    /// Where the picture was drawn ahead, what it is unpacked from instead.
    const PackedPicture* packed = nullptr;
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

PictureCache::PictureCache(const QDir& folder, BandPainter& bands, QSize screen)
    : folder_(folder), bands_(bands), budget_(budgetFor(screen)), kept_(budget_)
{
    ahead_->arrivals = &arrivals_;
}

PictureCache::~PictureCache()
{
    std::unique_lock lock(ahead_->mutex);
    ahead_->arrivals = nullptr;
    ahead_->done.wait(lock, [this] { return ahead_->drawing == 0; });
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
    // The last frame's items hold what they show by now.
    frame_.clear();
    for (QPixmap& drawn : drawMissing(requests, alongside))
        frame_.push_back(std::move(drawn));
}

QHash<QString, QPixmap> PictureCache::drawMissing(std::span<const PictureRequest> requests,
                                                  std::span<const ImageToPaint> alongside)
{
    std::vector<Rendering> drawings;
    std::vector<QString> keys;
    for (const PictureRequest& request : requests) {
        QString key = keyOf(request);
        if (request.size.isEmpty() || std::ranges::find(keys, key) != keys.end())
            continue;
        // One that is kept is held for the frame, so that keeping the others can't push it out.
        if (const QPixmap* kept = kept_.find(key)) {
            frame_.push_back(*kept);
            continue;
        }
        const PackedPicture* packed = usePacked(key);
        // One known to be opaque is unpacked as such, so that it is neither searched for clear
        // pixels nor converted on its way to the screen.
        QImage image(request.size, packed && packed->isOpaque()
                                       ? QImage::Format_RGB32
                                       : QImage::Format_ARGB32_Premultiplied);
        // Too large to be held in memory: it stays clear.
        if (image.isNull())
            continue;
        keys.push_back(std::move(key));
        drawings.push_back({
            .svg = packed ? QByteArray() : contentsOf(fileOf(request.name)),
            .part = request.part,
            .image = std::move(image),
            .packed = packed,
        });
    }
    std::vector<ImageToPaint> images(alongside.begin(), alongside.end());
    images.reserve(images.size() + drawings.size());
    for (Rendering& drawing : drawings) {
        if (const PackedPicture* packed = drawing.packed) {
            images.push_back(
                {.image = &drawing.image, .paint = {}, .fill = [packed](QImage& rows, int top) {
                     packed->unpack(rows, top);
                 }});
            continue;
        }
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

void PictureCache::setScreen(QSize pixels)
{
    const qsizetype budget = budgetFor(pixels);
    if (budget == budget_)
        return;
    budget_ = budget;
    kept_.setBudget(budget_ - packedBytes_ / 4);
}

void PictureCache::makeRoom(qsizetype pixels)
{
    kept_.fitIn(std::max<qsizetype>(0, kept_.budget() - pixels));
}

void PictureCache::drawAhead(std::span<const PictureRequest> requests)
{
    std::vector<Packing> jobs;
    for (const PictureRequest& request : requests) {
        QString key = keyOf(request);
        if (request.size.isEmpty() || packedAt(key) || drawingAhead_.contains(key))
            continue;
        drawingAhead_.push_back(key);
        jobs.push_back({.name = request.name,
                        .key = std::move(key),
                        .size = request.size,
                        .svg = contentsOf(fileOf(request.name)),
                        .part = request.part});
    }
    packOnAThread(std::move(jobs));
}

void PictureCache::packOnAThread(std::vector<Packing> jobs)
{
    if (jobs.empty())
        return;
    {
        const std::lock_guard lock(ahead_->mutex);
        ++ahead_->drawing;
    }
    // One thread of the pool, so that those left paint a screen's bands meanwhile.
    QThreadPool::globalInstance()->start([this, ahead = ahead_, jobs = std::move(jobs)]() mutable {
        for (Packing& job : jobs) {
            Rendering drawing{.svg = job.svg,
                              .part = job.part,
                              .image = QImage(job.size, QImage::Format_ARGB32_Premultiplied)};
            std::shared_ptr<PackedPicture> packed;
            if (!drawing.image.isNull()) {
                bands_.paintHere(
                    {&drawing.image, [&drawing](QPainter& painter) { paint(painter, drawing); }});
                packed = std::make_shared<PackedPicture>(drawing.image);
            }
            drawing.image = {};
            const std::lock_guard lock(ahead->mutex);
            if (!ahead->arrivals)
                break;
            QMetaObject::invokeMethod(
                ahead->arrivals,
                [this, name = job.name, key = job.key, packed] { keepPacked(name, key, packed); },
                Qt::QueuedConnection);
        }
        const std::lock_guard lock(ahead->mutex);
        --ahead->drawing;
        ahead->done.notify_all();
    });
}

QStringList PictureCache::namesIn(const QString& folder) const
{
    QStringList names;
    for (const QFileInfo& file :
         QDir(folder_.filePath(folder)).entryInfoList({"*.svg"}, QDir::Files))
        names.push_back(folder + '/' + file.completeBaseName());
    return names;
}

QStringList PictureCache::packedNames() const
{
    QStringList names;
    for (const Packed& each : packed_)
        names.push_back(each.name);
    return names;
}

void PictureCache::keepPacked(const QString& name, const QString& key,
                              const std::shared_ptr<PackedPicture>& picture)
{
    drawingAhead_.removeOne(key);
    if (picture && !packedAt(key)) {
        packedBytes_ += picture->bytes();
        packed_.push_back(
            {.name = name, .key = key, .picture = std::move(*picture), .used = ++packedUses_});
        while (packedBytes_ > packedBudgetInBytes) {
            const auto leastUsed = std::ranges::min_element(packed_, {}, &Packed::used);
            packedBytes_ -= leastUsed->picture.bytes();
            packed_.erase(leastUsed);
        }
        kept_.setBudget(budget_ - packedBytes_ / 4);
    }
    // What the drawing thread read and drew is spread over a heap of its own.
    if (drawingAhead_.isEmpty())
        returnFreedMemory();
}

const PackedPicture* PictureCache::usePacked(const QString& key)
{
    const auto found = std::ranges::find(packed_, key, &Packed::key);
    if (found == packed_.end())
        return nullptr;
    found->used = ++packedUses_;
    return &found->picture;
}

const PackedPicture* PictureCache::packedAt(const QString& key) const
{
    const auto found = std::ranges::find(packed_, key, &Packed::key);
    return found != packed_.end() ? &found->picture : nullptr;
}

} // namespace kavanti
