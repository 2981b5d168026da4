#pragma once

#include <QImage>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

class QPainter;

namespace kavanti {

/// Below this an image is painted whole, as a band that reads its picture anew costs more to hand
/// to a thread than it saves.
constexpr qsizetype pixelsPerBand = 150'000;

/// One image to fill, and what fills it. `paint` draws the whole image through the painter it is
/// given; it is called once for each band of the image's rows, from several threads at a time, so
/// it must have a renderer of its own (a renderer serves one thread at a time) and change nothing
/// else that is shared. `painted`, if given, runs on the calling thread once every image is
/// painted, before what the threads let go of is handed back: the time to let go of renderers.
struct ImageToPaint {
    QImage* image;
    std::function<void(QPainter&)> paint;
    std::function<void()> painted = {};
    /// If given, writes every pixel of the band's `rows`, from row `top` of the image on, in place
    /// of clearing them and calling `paint`.
    std::function<void(QImage& rows, int top)> fill = {};
    /// Below this many pixels the image is painted whole; above, in bands of at least as many.
    qsizetype pixelsPerBand = kavanti::pixelsPerBand;
};

/// Rows `top` to `bottom` of one image, painted by one thread.
struct Band {
    const ImageToPaint* image;
    int top;
    int bottom;
};

/// Images that a few of the pool's threads paint while the thread that asked for them goes on.
class PaintingAside {
public:
    explicit PaintingAside(std::vector<ImageToPaint> images) : images_(std::move(images)) {}

    /// Waits until every image is painted, then runs their `painted` on this thread, once.
    void wait();

private:
    friend class BandPainter;

    /// Paints the bands that no other thread has taken, one after another.
    void paintBands();

    std::vector<ImageToPaint> images_;
    std::vector<Band> bands_;
    std::atomic<std::size_t> next_ = 0;
    std::mutex mutex_;
    std::condition_variable finished_;
    /// Threads still painting.
    int painting_ = 0;
    bool waitedFor_ = false;
};

/// Paints large images in bands of rows, side by side. Filling the pixels is most of the work, and
/// a band fills only its own, so a large picture takes little more than a small one.
class BandPainter {
public:
    BandPainter();

    /// Clears the images and paints them, each split into bands as its size asks.
    void paint(std::span<const ImageToPaint> images);

    /// Paints `image` on the calling thread alone, band after band as `paint` would split it, so
    /// that it comes out the same to the pixel.
    void paintHere(const ImageToPaint& image) const;

    /// Paints `images` as `paint` would, but on at most two of the pool's threads, after the bands
    /// of any frame that asks meanwhile, and returns at once: for what a screen yet to come
    /// shows. The images must stay where they are, and be left alone, until the painting has
    /// been waited for.
    std::shared_ptr<PaintingAside> paintAside(std::vector<ImageToPaint> images);

private:
    /// Into how many bands an image is split.
    int bandsOf(const ImageToPaint& image) const;

    /// The bands of `images`, the largest first, so that no thread is left with a large band
    /// while the others wait.
    std::vector<Band> bandsOf(std::span<const ImageToPaint> images) const;

    /// Qt's global pool. Qt splits each large fill across that pool and waits for the parts,
    /// unless the painting thread is one of the pool's own: bands painted on other threads would
    /// spend more time handing their fills to and fro than filling.
    QThreadPool& threads_;
    /// Goes off once the threads have ended after their last band.
    QTimer threadsEnded_;
};

} // namespace kavanti
