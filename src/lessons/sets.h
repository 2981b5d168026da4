#pragma once

#include "kit/activity.h"

namespace kavanti {

// The lessons of each set that go page by page.
Activities setALessons();
Activities setBLessons();
Activities setCLessons();
Activities setDLessons();

/// Body parts, household objects and places: one drawing to explore by tapping.
Activities pictureLessons();

} // namespace kavanti
