/*
 * Declares the functions that each describe one lesson of set D.
 */
#pragma once

#include "lessons/lesson.h"

namespace kavanti {

LessonDefinition daysLesson();
LessonDefinition monthsLesson();
LessonDefinition periodsLesson();
LessonDefinition greetingsLesson();
LessonDefinition sentencesDLesson();

} // namespace kavanti
