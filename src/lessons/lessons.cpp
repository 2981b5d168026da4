#include "lessons/lessons.h"

namespace kavanti {

Activities lessons()
{
    return {};
}

} // namespace kavanti
