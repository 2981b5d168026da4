#pragma once

#include "lessons/page_kind.h"

namespace kavanti {

/// A number as a numeral, as its word under the picture, and as that many things to count.
PageKind numberPage(int number, const Sound& word, const QString& counter);

} // namespace kavanti
