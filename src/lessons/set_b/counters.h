#pragma once

#include "stage/item.h"

namespace kavanti {

/// As many of one thing as a number says, laid out to be counted: up to twenty in rows of five,
/// each ten set apart from the next; beyond that in rows of ten that break after the fifth. So a
/// child sees the tens and the fives.
class Counters : public Item {
public:
    Counters(Item& parent, const QRectF& box, int count, const QString& picture);

    /// How many fit in a row, for `count` of them.
    static int perRow(int count) { return count <= 20 ? 5 : 10; }
};

} // namespace kavanti
