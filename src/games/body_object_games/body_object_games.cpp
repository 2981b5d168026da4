/*
 * Gathers the body part game and the household game, in that order, into one list of activities.
 */
#include "games/body_object_games/definitions.h"
#include "games/families.h"
#include "games/game_screen.h"

namespace kavanti {

Activities bodyObjectGames()
{
    return gamesOf({bodyPartGame(), householdGame()});
}

} // namespace kavanti
