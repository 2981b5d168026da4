/*
 * Packs a 32-bit image into runs of equal pixels and writes it back out row by row. The
 * constructor notes where each row's runs begin, so that unpack can start at any row without
 * walking through those above it.
 */
#include "stage/packed_picture.h"

#include <algorithm>

namespace kavanti {

PackedPicture::PackedPicture(const QImage& image) : size_(image.size()), format_(image.format())
{
    Q_ASSERT(image.depth() == 32);
    rowStarts_.reserve(std::size_t(size_.height()));
    for (int y = 0; y < size_.height(); ++y) {
        rowStarts_.push_back(runs_.size());
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        const quint32* const end = row + size_.width();
        while (row != end) {
            // A run stops at the row's end even if the next row goes on in the same colour; pixels
            // A A B are stored as 2, A, 1, B.
            const quint32* const runEnd =
                std::find_if(row, end, [pixel = *row](quint32 each) { return each != pixel; });
            runs_.push_back(quint32(runEnd - row));
            runs_.push_back(*row);
            opaque_ = opaque_ && qAlpha(*row) == 255;
            row = runEnd;
        }
    }
    runs_.shrink_to_fit();
}

qsizetype PackedPicture::bytes() const
{
    const std::size_t bytes =
        runs_.size() * sizeof(quint32) + rowStarts_.size() * sizeof(std::size_t);
    return static_cast<qsizetype>(bytes);
}

void PackedPicture::unpack(QImage& rows, int top) const
{
    Q_ASSERT(rows.width() == size_.width() && rows.depth() == 32);
    // With a height of 100, a top of 90 and 16 rows to fill, 10 are written and the other 6 keep
    // what they held.
    const int last = std::min(size_.height(), top + rows.height());
    for (int y = top; y < last; ++y) {
        auto* pixel = reinterpret_cast<quint32*>(rows.scanLine(y - top));
        const quint32* const end = pixel + size_.width();
        // The lengths of a row's runs add up to its width, so the pointer lands exactly on the
        // end.
        for (std::size_t run = rowStarts_[std::size_t(y)]; pixel != end; run += 2)
            pixel = std::fill_n(pixel, runs_[run], runs_[run + 1]);
    }
}

} // namespace kavanti
