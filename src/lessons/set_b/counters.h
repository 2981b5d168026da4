#pragma once

#include "stage/item.h"

namespace kavanti {

/// As many of one thing as a number says, laid out to be counted: up to ten in rows of five,
/// beyond that in rows of ten that break after the fifth, so that tens and fives can be seen.
class Counters : public Item {
public:
    Counters(Item& parent, const QRectF& box, int count, const QString& picture);

    /// How many fit in a row, for `count` of them.
    static int perRow(int count) { return count <= 10 ? 5 : 10; }
};

} // namespace kavanti
