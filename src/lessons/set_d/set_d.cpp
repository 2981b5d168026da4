/*
 * Pairs each lesson of set D with its key, passing `makeLesson` the definition functions
 * themselves rather than their results.
 */
#include "lessons/lesson_screen.h"
#include "lessons/set_d/set_d_lessons.h"
#include "lessons/sets.h"

namespace kavanti {

Activities setDLessons()
{
    return {
        {"lesDay", makeLesson(daysLesson)},        {"lesMon", makeLesson(monthsLesson)},
        {"lesPer", makeLesson(periodsLesson)},     {"lesGrt", makeLesson(greetingsLesson)},
        {"lesSenD", makeLesson(sentencesDLesson)},
    };
}

} // namespace kavanti
