#pragma once

#include <QImage>
#include <vector>

namespace kavanti {

/// A drawn picture packed as runs of equal pixels along its rows. Flat-coloured art, such as a
/// backdrop, takes a tenth of its memory or less this way, and is unpacked far sooner than drawn.
class PackedPicture {
public:
    /// Packs `image`, of 32 bits a pixel.
    explicit PackedPicture(const QImage& image);

    QSize size() const { return size_; }
    QImage::Format format() const { return format_; }

    /// Whether every pixel is opaque.
    bool isOpaque() const { return opaque_; }

    /// The memory that it takes.
    qsizetype bytes() const;

    /// Writes the picture's rows from `top` on into `rows`, an image of 32 bits a pixel as wide as
    /// the picture, as many as it has. An opaque picture may be unpacked into an opaque format.
    void unpack(QImage& rows, int top) const;

private:
    QSize size_;
    QImage::Format format_;
    bool opaque_ = true;
    /// For each run, its length and then its pixel.
    std::vector<quint32> runs_;
    /// Where each row's first run starts in `runs_`.
    std::vector<std::size_t> rowStarts_;
};

} // namespace kavanti
