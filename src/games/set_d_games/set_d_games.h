#pragma once

#include "games/game_definition.h"

namespace kavanti {

// The four games of set D, each a table for the run, answered with the marker.
GameDefinition daysGame();
GameDefinition monthsGame();
GameDefinition periodsGame();
GameDefinition greetingsGame();

} // namespace kavanti
