#pragma once

#include "lessons/lesson.h"

namespace kavanti {

/// Counting from 1 to 50, in five sections of ten, each with its number game.
LessonDefinition numbersLesson();

/// Twenty-two sentences about the body, the house and counting.
LessonDefinition sentencesBLesson();

} // namespace kavanti
