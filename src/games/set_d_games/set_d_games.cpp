#include "games/families.h"

namespace kavanti {

Activities setDGames()
{
    return {};
}

} // namespace kavanti
