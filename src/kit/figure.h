#pragma once

#include "kit/character.h"
#include "stage/clip.h"

namespace kavanti {

enum class Mood { Normal, Joy, Sad };

/// A character at full length, with the pages "normal", "joy" and "sad".
class Figure : public Clip {
public:
    /// `feet` is the middle of the lower edge.
    Figure(Item& parent, Character character, QPointF feet, double height);

    void setMood(Mood mood) { gotoAndStop(static_cast<int>(mood) + 1); }
};

} // namespace kavanti
