#include "lessons/sets.h"

namespace kavanti {

Activities setCLessons()
{
    return {};
}

} // namespace kavanti
