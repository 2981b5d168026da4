/*
 * Pairs five activity names with makeLesson(), which receives the definition functions themselves,
 * not definitions already built.
 */
#include "lessons/lesson_screen.h"
#include "lessons/set_c/set_c_lessons.h"
#include "lessons/sets.h"

namespace kavanti {

Activities setCLessons()
{
    return {
        {"lesFam", makeLesson(familyLesson)},      {"lesAni", makeLesson(animalsLesson)},
        {"lesPro", makeLesson(professionsLesson)}, {"lesDir", makeLesson(directionsLesson)},
        {"lesSenC", makeLesson(sentencesCLesson)},
    };
}

} // namespace kavanti
