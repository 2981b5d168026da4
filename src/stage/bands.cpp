#include "stage/bands.h"

#include "stage/memory.h"

#include <QPainter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>

namespace kavanti {
namespace {

/// A few threads do most of the good: more would add to the app's memory for little speed.
constexpr int mostThreads = 5;

/// Idle threads end soon, and give back what they hold.
constexpr int idleMs = 2000;

/// From the last band to the moment all threads have surely ended.
constexpr int endedMs = idleMs + 500;

/// What is painted for a screen yet to come takes no more of the pool than this, so that the
/// frames shown meanwhile still have most of it.
constexpr int asideThreads = 2;

/// A frame's bands go before what is painted aside.
constexpr int framePriority = 1;
constexpr int asidePriority = 0;

void paintBand(const Band& band)
{
    QImage& image = *band.image->image;
    // The band's rows, in the image's own memory: no two bands share a pixel.
    const qsizetype stride = image.bytesPerLine();
    QImage rows(image.bits() + band.top * stride, image.width(), band.bottom - band.top, stride,
                image.format());
    if (band.image->fill) {
        band.image->fill(rows, band.top);
        return;
    }
    rows.fill(Qt::transparent);
    QPainter painter(&rows);
    painter.translate(0, -band.top);
    band.image->paint(painter);
}

} // namespace

BandPainter::BandPainter() : threads_(*QThreadPool::globalInstance())
{
    // The bound holds for the parts of fills that Qt hands out from this thread too.
    threads_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, mostThreads));
    threads_.setExpiryTimeout(idleMs);
    // What an ending thread lets go of stays with the C library until it is handed back.
    threadsEnded_.setSingleShot(true);
    threadsEnded_.setInterval(endedMs);
    QObject::connect(&threadsEnded_, &QTimer::timeout, returnFreedMemory);
}

int BandPainter::bandsOf(const ImageToPaint& image) const
{
    const qsizetype pixels = qsizetype(image.image->width()) * image.image->height();
    return static_cast<int>(std::clamp<qsizetype>(
        pixels / std::max<qsizetype>(1, image.pixelsPerBand), 1, threads_.maxThreadCount()));
}

void BandPainter::paintHere(const ImageToPaint& image) const
{
    const int height = image.image->height();
    const int count = bandsOf(image);
    image.image->bits();
    for (int band = 0; band < count; ++band)
        paintBand({&image, height * band / count, height * (band + 1) / count});
    if (image.painted)
        image.painted();
}

std::vector<Band> BandPainter::bandsOf(std::span<const ImageToPaint> images) const
{
    std::vector<Band> bands;
    for (const ImageToPaint& each : images) {
        QImage& image = *each.image;
        if (image.isNull())
            continue;
        // Asked for here, on this thread, so that the image owns its memory before any band
        // writes to it.
        image.bits();
        const int height = image.height();
        const int count = bandsOf(each);
        for (int band = 0; band < count; ++band)
            bands.push_back({&each, height * band / count, height * (band + 1) / count});
    }
    std::ranges::stable_sort(bands, std::greater{}, [](const Band& band) {
        return qsizetype(band.image->image->width()) * (band.bottom - band.top);
    });
    return bands;
}

void BandPainter::paint(std::span<const ImageToPaint> images)
{
    const int cores = threads_.maxThreadCount();
    const std::vector<Band> bands = bandsOf(images);
    const auto allPainted = [images] {
        for (const ImageToPaint& each : images) {
            if (each.painted)
                each.painted();
        }
    };
    if (bands.size() <= 1) {
        std::ranges::for_each(bands, paintBand);
        allPainted();
        return;
    }
    // Each thread takes the next band until none is left. The calling thread only waits: its own
    // large fills would be handed out to the pool's threads, and wait behind the bands.
    std::atomic<std::size_t> next = 0;
    const auto paintNext = [&bands, &next] {
        for (std::size_t band = next++; band < bands.size(); band = next++)
            paintBand(bands[band]);
    };
    const auto helpers = static_cast<std::ptrdiff_t>(std::min(bands.size(), std::size_t(cores)));
    std::latch done(helpers);
    for (std::ptrdiff_t helper = 0; helper < helpers; ++helper) {
        threads_.start(
            [&paintNext, &done] {
                paintNext();
                done.count_down();
            },
            framePriority);
    }
    done.wait();
    allPainted();
    // Each thread leaves what it read behind in a heap of its own.
    returnFreedMemory();
    threadsEnded_.start();
}

std::shared_ptr<PaintingAside> BandPainter::paintAside(std::vector<ImageToPaint> images)
{
    auto aside = std::make_shared<PaintingAside>(std::move(images));
    aside->bands_ = bandsOf(aside->images_);
    const int helpers = static_cast<int>(std::min<std::size_t>(aside->bands_.size(), asideThreads));
    aside->painting_ = helpers;
    for (int helper = 0; helper < helpers; ++helper)
        threads_.start([aside] { aside->paintBands(); }, asidePriority);
    threadsEnded_.start();
    return aside;
}

void PaintingAside::paintBands()
{
    for (std::size_t band = next_++; band < bands_.size(); band = next_++)
        paintBand(bands_[band]);
    const std::lock_guard lock(mutex_);
    if (--painting_ == 0)
        finished_.notify_all();
}

void PaintingAside::wait()
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return painting_ == 0; });
    if (std::exchange(waitedFor_, true))
        return;
    lock.unlock();
    for (const ImageToPaint& each : images_) {
        if (each.painted)
            each.painted();
    }
    returnFreedMemory();
}

} // namespace kavanti
