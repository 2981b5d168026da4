#pragma once

#include "kit/activity.h"

namespace kavanti {

// The games of each family.
Activities alphabetGames();
Activities wordGames();
Activities numberGames();
Activities bodyObjectGames();
Activities setCGames();
Activities setDGames();

} // namespace kavanti
