#pragma once

#include <QImage>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <span>

class QPainter;

namespace kavanti {

/// One image to fill, and what fills it. `paint` draws the whole image through the painter it is
/// given; it is called once for each band of the image's rows, from several threads at a time, so
/// it must make its own renderer (a renderer serves one thread at a time) and change nothing
/// shared.
struct ImageToPaint {
    QImage* image;
    std::function<void(QPainter&)> paint;
};

/// Below this an image is painted whole, as a band costs more to hand to a thread than it saves.
constexpr qsizetype pixelsPerBand = 150'000;

/// Paints large images in bands of rows, side by side. Filling the pixels is most of the work, and
/// a band fills only its own, so a large picture takes little more than a small one.
class BandPainter {
public:
    BandPainter();

    /// Clears the images and paints them, each split into bands as its size asks.
    void paint(std::span<const ImageToPaint> images);

private:
    QThreadPool threads_;
    /// Goes off once the threads have ended after their last band.
    QTimer threadsEnded_;
};

} // namespace kavanti
