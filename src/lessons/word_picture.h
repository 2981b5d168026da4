#pragma once

#include "lessons/page_kind.h"
#include "lessons/picture_group.h"

#include <optional>

namespace kavanti {

/// A word with its picture on a card, `btnPicture`. Where the word has a sound of its own (an
/// animal's cry), a tap on the picture plays it; otherwise the picture takes no tap.
PageKind wordPicture(const Sound& word, const std::vector<Member>& picture,
                     const std::optional<Sound>& onTap = std::nullopt);

} // namespace kavanti
