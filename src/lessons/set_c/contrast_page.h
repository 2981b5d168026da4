#pragma once

#include "lessons/page_kind.h"
#include "lessons/picture_group.h"

namespace kavanti {

/// One of the two words of a contrast page, on a tile of its own that a tap makes speak.
struct ContrastWord {
    QString button; ///< the tile's name, such as "btnMale"
    Sound word;
    std::vector<Member> picture;
};

/// A word and its opposite side by side, the one being heard ringed in gold. The page's own
/// recording is the second word's, so entering the page and repeating it mark the second.
PageKind contrastPage(const ContrastWord& first, const ContrastWord& second);

} // namespace kavanti
