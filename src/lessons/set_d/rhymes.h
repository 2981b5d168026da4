#pragma once

#include "lessons/lesson.h"
#include "lessons/set_d/rhyme.h"

namespace kavanti {

RhymeScore daysRhyme();
RhymeScore monthsRhyme();

/// A rhyme as a part of its lesson, whose gift page leads to `game`.
OwnPart rhymePart(const RhymeScore& score, const QString& textId, const QString& game);

} // namespace kavanti
