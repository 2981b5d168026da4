/*
 * Gathers the five games of set C, in this order, through gamesOf().
 */
#include "games/families.h"
#include "games/game_screen.h"
#include "games/set_c_games/definitions.h"

namespace kavanti {

Activities setCGames()
{
    return gamesOf(
        {familyGame(), animalsGame(), professionsGame(), placesGame(), directionsGame()});
}

} // namespace kavanti
