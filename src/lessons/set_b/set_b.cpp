#include "lessons/sets.h"

namespace kavanti {

Activities setBLessons()
{
    return {};
}

} // namespace kavanti
