#include "lessons/sets.h"

namespace kavanti {

Activities setDLessons()
{
    return {};
}

} // namespace kavanti
