#pragma once

#include "kit/palette.h"
#include "kit/progress.h"

#include <span>

namespace kavanti {

/// A legend that is unlocked by a perfect run of one game.
struct Legend {
    int number = 0;
    Set set = Set::A;
    QString completionKey;
};

/// Legends 1 to 19, in the order of the game menu.
std::span<const Legend> gameLegends();

/// Unlocked, as is the user's own legend 20, once all four sets are complete.
inline constexpr int finalLegend = 21;

bool isUnlocked(int legend, const Progress& progress);

/// Stores the flag of every set whose games are all complete, and then that of the whole course.
void checkifGamesUnlock(Progress& progress);

} // namespace kavanti
