#pragma once

#include "course/course.h"
#include "kit/multilingual.h"

namespace kavanti {

/// What an answer tile shows: a meaning in the UI language, or a picture that needs no language.
struct TileFace {
    Phrase caption;
    QString picture;

    bool isPicture() const { return !picture.isEmpty(); }
};

/// A card that answers a question. It takes no touch of its own: something is dropped on it.
class AnswerTile : public Multilingual {
public:
    AnswerTile(Item& parent, const QRectF& box, const TileFace& face);
};

} // namespace kavanti
