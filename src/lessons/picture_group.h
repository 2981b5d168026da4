#pragma once

#include "stage/item.h"

#include <vector>

namespace kavanti {

/// One of the people or things in a group, standing on the same ground as the others.
struct Member {
    QString picture;
    double height = 1; ///< as a share of the tallest possible
    double aspect = 1; ///< width over height
    bool marked = false;
    /// Stands on top of the one before, as a cup on a table, instead of beside it.
    bool onTop = false;
};

/// A row of people or things side by side, feet on one line. When some are marked, those stand
/// on a gold ring and the others fade back, so that a child sees whom the word names.
class PictureGroup : public Item {
public:
    /// The shape of the app's own figures of people.
    static constexpr double figureAspect = 400.0 / 640.0;

    PictureGroup(Item& parent, const QRectF& box, const std::vector<Member>& members);
};

/// A thing from the everyday picture set, by its name there.
Member thing(const QString& name, double height = 1);

/// One of the app's people at full length: "dad", "mom", "boy", "girl", or a picture of the
/// same shape.
Member person(const QString& picture, double height, bool marked = false);

} // namespace kavanti
