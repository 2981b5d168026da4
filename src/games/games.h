#pragma once

#include "kit/activity.h"

namespace kavanti {

/// Every game, by the label of its screen.
Activities games();

} // namespace kavanti
