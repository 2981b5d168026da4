#pragma once

#include "kit/button.h"

#include <optional>
#include <vector>

namespace kavanti {

/// How a section is to be taken.
enum class Mode { ReadMyself, AutoPlay };

/// A part of a lesson that the intro offers.
struct Choice {
    Phrase title;
    QString picture;
    /// The name of its one button, for a part that is only watched; else it offers both modes.
    QString alone{};
};

/// The first page of a lesson: its title and, for each section, a card with the two ways of
/// taking it. Choice n (from 1) offers `mcAutoPlay<n>` and `mcReadMyself<n>`; a part that is only
/// watched is chosen with no mode.
class LessonIntro : public Item {
public:
    using Choose = std::function<void(std::size_t choice, std::optional<Mode> mode)>;

    LessonIntro(Item& parent, const Course& course, const Phrase& title,
                const std::vector<Choice>& choices, QColor colour, const Choose& choose);
};

} // namespace kavanti
