#pragma once

#include "games/game_definition.h"
#include "stage/item.h"

namespace kavanti {

/// What the end page shows: the grade, the award, the results or, after a perfect run, the legend
/// won, and the ways on. It is made afresh for every run that ends.
class EndPage : public Item {
public:
    struct Exits {
        Action restart;
        Action learn;
        Action gift;
    };

    EndPage(Item& parent, Shell& shell, const GameDefinition& game, Grade grade,
            const std::vector<std::optional<Answer>>& results, const Exits& exits);
};

} // namespace kavanti
