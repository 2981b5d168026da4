#include "games/games.h"

namespace kavanti {

Activities games()
{
    return {};
}

} // namespace kavanti
