#pragma once

#include "kit/card.h"
#include "stage/picture.h"

namespace kavanti {

/// A picture on a white card, as a lesson page shows its word.
class PictureCard : public Card {
public:
    PictureCard(Item& parent, const QRectF& box, const QString& picture, QColor lip);

    Picture& picture() const { return picture_; }

private:
    Picture& picture_;
};

} // namespace kavanti
