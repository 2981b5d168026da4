/*
 * Declares the functions that build lesson definitions, returned by value.
 */
#pragma once

#include "lessons/lesson.h"

namespace kavanti {

LessonDefinition tonesLesson();
LessonDefinition alphabetLesson();
LessonDefinition firstSentencesLesson();

} // namespace kavanti
