#pragma once

#include "games/game_definition.h"
#include "kit/card.h"

namespace kavanti {

/// Every scene of the run in the order of the game's table, each cell showing its word and whether
/// it was answered right. A scene that timed out counts as wrong.
class ResultsPanel : public Card {
public:
    /// `width` wide, and as tall as its cells need.
    ResultsPanel(Item& parent, QPointF position, double width, const Course& course,
                 const GameDefinition& game, const std::vector<std::optional<Answer>>& results);

    /// The most that the panel grows to; its cells shrink to stay within it.
    static constexpr double tallest = 720;

    static double heightFor(double width, const GameDefinition& game);
};

} // namespace kavanti
