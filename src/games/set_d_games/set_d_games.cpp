/*
 * Gathers the four marker games of set D, in order, through gamesOf().
 */
#include "games/set_d_games/set_d_games.h"

#include "games/families.h"
#include "games/game_screen.h"

namespace kavanti {

Activities setDGames()
{
    return gamesOf({daysGame(), monthsGame(), periodsGame(), greetingsGame()});
}

} // namespace kavanti
