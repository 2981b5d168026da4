#pragma once

#include "sound/sound.h"

namespace kavanti {

/// The highest number that the course counts to.
inline constexpr int highestNumber = 50;

/// The recording of `number`, from 1 to 50, such as "numbers/twentyone.mp3".
Sound numberSound(int number);

} // namespace kavanti
