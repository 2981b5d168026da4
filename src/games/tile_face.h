#pragma once

#include "course/course.h"
#include "sound/sound.h"
#include "stage/item.h"

namespace kavanti {

/// What a tile shows of its word.
enum class TileFace {
    Letter,  ///< the letter as written in Yoruba
    Picture, ///< a picture of the thing, and no written word that could give it away
    Numeral, ///< the number in figures
    Meaning, ///< what the word means, in the UI language
    Word,    ///< the whole word as written in Yoruba
};

/// Fills `box` of `parent` with `word` as `face` shows it, `size` being the letter size of a text.
void addFace(Item& parent, const QRectF& box, const Course& course, const Sound& word,
             TileFace face, int size);

} // namespace kavanti
