#pragma once

#include "kit/button.h"

#include <optional>

namespace kavanti {

/// The page that opens a section: its picture and title, and where it waits, a hint and the start
/// button `btnStart`.
class SectionIntro : public Item {
public:
    struct Look {
        QString picture;
        Phrase title;
        std::optional<Phrase> hint;
        QColor colour;
    };

    SectionIntro(Item& parent, const Look& look, const Action& start);
};

} // namespace kavanti
