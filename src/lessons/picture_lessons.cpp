#include "lessons/sets.h"

namespace kavanti {

Activities pictureLessons()
{
    return {};
}

} // namespace kavanti
