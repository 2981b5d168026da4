/*
 * Registers the tones lesson under the name lesTon, wrapped by makeLesson.
 */
#include "lessons/lesson_screen.h"
#include "lessons/set_a/set_a_lessons.h"
#include "lessons/sets.h"

namespace kavanti {

Activities setALessons()
{
    return {
        {"lesTon", makeLesson(tonesLesson)},
    };
}

} // namespace kavanti
