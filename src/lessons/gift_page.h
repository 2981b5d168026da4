#pragma once

#include "kit/button.h"

#include <optional>

namespace kavanti {

/// What a finished section gives: the award, shown as "+100", a way to begin again and, where
/// the section has a game, a way to play it.
class GiftPage : public Item {
public:
    struct Ways {
        Action restart;
        std::optional<Action> play;
    };

    GiftPage(Item& parent, const Course& course, int award, QColor colour, const Ways& ways);
};

} // namespace kavanti
