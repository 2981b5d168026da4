#pragma once

#include "games/game_definition.h"
#include "kit/card.h"
#include "stage/item.h"

namespace kavanti {

/// The start page: the game's name, a demonstration of what to do, and the same told in words.
class Instructions : public Item {
public:
    /// Where a kind's own demonstration goes. It stands on a card of `demoCard`'s look, as large
    /// as what it shows needs, and no larger.
    static constexpr QRectF demoBox{560, 290, 800, 410};
    static constexpr CardStyle demoCard{.face = palette::cream, .radius = 44};

    Instructions(Item& parent, const Course& course, const GameDefinition& game, Character player);
};

/// A hand that drags a tile into the box, over and over.
class DragDemo : public Item {
public:
    DragDemo(Item& parent, const Course& course, const GameDefinition& game);

private:
    void play();

    Item& tile_;
    Item& hand_;
    QPointF from_;
    QPointF to_;
    Subscription moving_;
};

} // namespace kavanti
