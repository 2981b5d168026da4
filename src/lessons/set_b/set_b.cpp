/*
 * Ties two activity names to lessons, passing each definition function on uncalled.
 */
#include "lessons/lesson_screen.h"
#include "lessons/set_b/set_b_lessons.h"
#include "lessons/sets.h"

namespace kavanti {

Activities setBLessons()
{
    return {
        {"lesNum", makeLesson(numbersLesson)},
        {"lesSenB", makeLesson(sentencesBLesson)},
    };
}

} // namespace kavanti
