#include "games/families.h"

namespace kavanti {

Activities setCGames()
{
    return {};
}

} // namespace kavanti
