/*
 * Merges the six families into one map; where two share a label, the earlier entry stays.
 */
#include "games/games.h"

#include "games/families.h"

namespace kavanti {

Activities games()
{
    Activities all;
    for (Activities family :
         {alphabetGames(), wordGames(), numberGames(), bodyObjectGames(), setCGames(), setDGames()})
        all.merge(family);
    return all;
}

} // namespace kavanti
