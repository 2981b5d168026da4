#pragma once

#include "lessons/page_kind.h"

namespace kavanti {

/// Where the pages of set D draw: above the caption and the arrows.
inline constexpr QRectF pageArea{300, 130, 1320, 620};

/// A word shown as its picture, with the Yoruba and its meaning in the caption.
PageKind namedPicture(const Sound& word, const QString& picture);

/// The same, on a picture as wide as the page, such as a scene.
PageKind namedScene(const Sound& word, const QString& picture);

} // namespace kavanti
