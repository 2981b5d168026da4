/*
 * Declares the five game tables of set C, which setCGames() gathers.
 */
#pragma once

#include "games/game_definition.h"

namespace kavanti {

GameDefinition familyGame();
GameDefinition animalsGame();
GameDefinition professionsGame();
GameDefinition placesGame();
GameDefinition directionsGame();

} // namespace kavanti
