#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace kavanti {

/// How many pixels of `a` and `b`, of one size, differ by more than `shades` in a channel.
inline int differingPixels(const QImage& a, const QImage& b, int shades = 2)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb one = a.pixel(x, y);
            const QRgb other = b.pixel(x, y);
            const int most = std::max(
                {std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                 std::abs(qBlue(one) - qBlue(other)), std::abs(qAlpha(one) - qAlpha(other))});
            differing += most > shades ? 1 : 0;
        }
    }
    return differing;
}

} // namespace kavanti
