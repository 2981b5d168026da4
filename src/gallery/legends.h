#pragma once

#include "kit/palette.h"
#include "kit/progress.h"

#include <span>

namespace kavanti {

/// A legend that is unlocked by a perfect run of one game.
struct Legend {
    int number = 0;
    /// Names the legend's texts ("legend.sango"), picture ("legends/sango") and share picture.
    QString name;
    Set set = Set::A;
    QString completionKey;
    /// The screen of the game that unlocks it.
    QString game;
};

/// Legends 1 to 19, in the order of the game menu.
std::span<const Legend> gameLegends();

/// One of legends 1 to 19, or nothing.
const Legend* gameLegend(int number);

/// The user's own legend, shown as their character, and the final tile that leads to the last
/// screen. Both unlock once all four sets are complete.
inline constexpr int userLegend = 20;
inline constexpr int finalLegend = 21;
inline constexpr int legendCount = 21;

bool isUnlocked(int legend, const Progress& progress);

/// What every share button of a legend passes to the sharing object. That of the user's own legend
/// names the character too.
QString shareKeyOf(int legend);
QString shareKeyOf(Character character);

/// Stores the flag of every set whose games are all complete, and then that of the whole course.
void checkifGamesUnlock(Progress& progress);

} // namespace kavanti
