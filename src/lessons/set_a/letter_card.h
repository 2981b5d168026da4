#pragma once

#include "stage/clip.h"

namespace kavanti {

/// A letter on a card, with two looks: the capital on its first page and the small letter on its
/// second.
class LetterCard : public Clip {
public:
    LetterCard(Item& parent, const QRectF& box, const QString& letter);

    /// From either look to the other.
    void turn() { gotoAndStop(page() == 1 ? 2 : 1); }
};

/// "Gb" for "gb", "Ẹ" for "ẹ".
QString capitalOf(const QString& letter);

} // namespace kavanti
