#pragma once

#include "kit/activity.h"

namespace kavanti {

/// Every lesson, by the label of its screen.
Activities lessons();

} // namespace kavanti
