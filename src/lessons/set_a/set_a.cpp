#include "lessons/lesson_screen.h"
#include "lessons/set_a/set_a_lessons.h"
#include "lessons/sets.h"

namespace kavanti {

Activities setALessons()
{
    return {
        {"lesAlp", makeLesson(alphabetLesson)},
        {"lesTon", makeLesson(tonesLesson)},
        {"lesSenA", makeLesson(firstSentencesLesson)},
    };
}

} // namespace kavanti
