#include "games/families.h"

namespace kavanti {

Activities bodyObjectGames()
{
    return {};
}

} // namespace kavanti
