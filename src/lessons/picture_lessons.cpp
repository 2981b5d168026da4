#include "lessons/set_b/body/body_lesson.h"
#include "lessons/sets.h"

namespace kavanti {

Activities pictureLessons()
{
    return {{"lesBp", makeActivity<BodyLesson>()}};
}

} // namespace kavanti
