#pragma once

#include "lessons/lesson.h"

#include <ranges>

namespace kavanti {

/// A section's lesson pages, one for each of `items` in their order. `make` is given an item and
/// its page's number, counting from 1: the first page is the one that carries the hint markers.
template <std::ranges::input_range Items, typename Make>
requires std::invocable < Make&, std::ranges::range_reference_t<const Items>,
int > std::vector<LessonPage> numberedPages(const Items& items, Make make)
{
    std::vector<LessonPage> pages;
    if constexpr (std::ranges::sized_range<const Items>)
        pages.reserve(std::ranges::size(items));
    for (int n = 1; const auto& item : items)
        pages.push_back(make(item, n++));
    return pages;
}

} // namespace kavanti
