#pragma once

#include "lessons/page_kind.h"
#include "lessons/picture_group.h"

namespace kavanti {

/// A sentence with a picture of what it is about. Its Yoruba stands under the picture; the
/// translation button `btnTranslate` adds the meaning in the UI language, and a second tap takes it
/// away. Every entry shows the Yoruba alone. Where there is a hint, a marker points at the button
/// until it is first tapped.
PageKind sentencePage(const Sound& sentence, const std::vector<Member>& subject,
                      const QString& hint = {});

} // namespace kavanti
