#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace kavanti {

/// Whether the loopback device gave back `expected`: it comes a few samples late, and its dither
/// moves a sample by a step or two.
inline bool soundsLike(std::span<const std::int16_t> heard, std::span<const std::int16_t> expected)
{
    constexpr std::size_t longestLag = 256;
    constexpr int dither = 2;
    for (std::size_t lag = 0; lag < longestLag && lag < heard.size(); ++lag) {
        const auto from = heard.subspan(lag, std::min(heard.size() - lag, expected.size()));
        if (std::ranges::equal(from, expected.first(from.size()),
                               [](int a, int b) { return std::abs(a - b) <= dither; }))
            return true;
    }
    return false;
}

} // namespace kavanti
