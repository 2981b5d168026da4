#pragma once

#include "lessons/lesson.h"

namespace kavanti {

LessonDefinition familyLesson();
LessonDefinition animalsLesson();
LessonDefinition professionsLesson();
LessonDefinition directionsLesson();
LessonDefinition sentencesCLesson();

/// The one section of a set C lesson whose intro page is only passed through: lesson page 1 has
/// no way back, and the gift page's restart leads to lesson page 1.
Section passingSection(const QString& textId, const QString& picture, std::vector<LessonPage> pages,
                       const QString& game);

} // namespace kavanti
