#pragma once

#include "kit/palette.h"
#include "stage/item.h"

namespace kavanti {

struct CardStyle {
    QColor face = palette::white;
    QColor lip = palette::sand;
    double radius = 40;
};

/// A rounded slab whose lower edge shows in a second colour.
class Card : public Item {
public:
    static constexpr double lipHeight = 9;

    Card(Item& parent, const QRectF& box, const CardStyle& style = {});

    /// What stands on the card belongs in its face.
    Item& face() const { return face_; }

private:
    Item& face_;
};

} // namespace kavanti
