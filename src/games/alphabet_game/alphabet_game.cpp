#include "games/families.h"

namespace kavanti {

Activities alphabetGames()
{
    return {};
}

} // namespace kavanti
