#include "lessons/sets.h"

namespace kavanti {

Activities setALessons()
{
    return {};
}

} // namespace kavanti
