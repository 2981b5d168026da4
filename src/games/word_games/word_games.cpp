#include "games/families.h"

namespace kavanti {

Activities wordGames()
{
    return {};
}

} // namespace kavanti
