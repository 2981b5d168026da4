#pragma once

#include <QImage>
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

/// Below this an image is painted whole, as a band costs more to hand to a core than it saves.
constexpr qsizetype pixelsPerBand = 150'000;

/// Clears the images and paints them side by side, each split into bands of rows as its size asks.
/// Filling the pixels is most of the work, and a band fills only its own, so a large picture takes
/// little more than a small one on a machine with a few cores.
void paintInBands(std::span<const ImageToPaint> images);

} // namespace kavanti
