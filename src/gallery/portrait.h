#pragma once

#include "course/course.h"
#include "stage/item.h"

namespace kavanti {

enum class Lock { Locked, Unlocked };

/// A legend's picture in its gold frame, with its name on a ribbon below. Locked, it is a shadow in
/// the dark, waiting to be won.
class Portrait : public Item {
public:
    Portrait(Item& parent, const QRectF& box, const QString& picture, const QString& name,
             Lock lock);
};

} // namespace kavanti
