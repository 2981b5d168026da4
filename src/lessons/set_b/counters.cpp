#include "lessons/set_b/counters.h"

#include "stage/picture.h"

namespace kavanti {
namespace {

/// The gap in the middle of a row, as a share of one thing's width.
constexpr double fiveGap = 0.5;
/// Each thing is drawn a little smaller than its place, so that neighbours don't touch.
constexpr double fill = 0.86;

} // namespace

Counters::Counters(Item& parent, const QRectF& box, int count, const QString& picture)
    : Item(parent, box)
{
    const int columns = std::min(count, perRow(count));
    const int rows = (count + perRow(count) - 1) / perRow(count);
    const bool split = columns > 5;
    // In rows of five, a ten is two rows.
    const bool stacked = !split && rows > 2;
    const double across = columns + (split ? fiveGap : 0);
    const double down = rows + (stacked ? fiveGap : 0);
    const double cell = std::min(box.width() / across, box.height() / down);
    const double left = (box.width() - across * cell) / 2;
    const double top = (box.height() - down * cell) / 2;
    const double inset = cell * (1 - fill) / 2;

    for (int index = 0; index < count; ++index) {
        const int row = index / perRow(count);
        const int column = index % perRow(count);
        const double gap = split && column >= 5 ? fiveGap * cell : 0;
        const double tenGap = stacked && row >= 2 ? fiveGap * cell : 0;
        const QRectF place(left + column * cell + gap, top + row * cell + tenGap, cell, cell);
        addNamed<Picture>("counter", place.adjusted(inset, inset, -inset, -inset), picture);
    }
}

} // namespace kavanti
