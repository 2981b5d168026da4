/*
 * Declares the two game definitions that bodyObjectGames puts together.
 */
#pragma once

#include "games/game_definition.h"

namespace kavanti {

GameDefinition bodyPartGame();
GameDefinition householdGame();

} // namespace kavanti
