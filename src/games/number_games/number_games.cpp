#include "games/families.h"

namespace kavanti {

Activities numberGames()
{
    return {};
}

} // namespace kavanti
