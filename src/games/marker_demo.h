#pragma once

#include "games/tile_face.h"
#include "stage/notice.h"

namespace kavanti {

class Card;
class Picture;
struct GameScene;

/// Shows a child who can't read what a marker game asks: a hand picks up the star, carries it onto
/// the right tile, and the other tiles fade; the star comes back, and all of it again, for as long
/// as it is shown.
class MarkerDemo : public Item {
public:
    /// Shows three tiles of `example` at most, the right one among them, on a card of their own.
    MarkerDemo(Item& parent, const Course& course, const GameScene& example, TileFace face);

private:
    void play();

    std::vector<Card*> tiles_;
    Picture& marker_;
    Picture& hand_;
    QPointF home_;
    std::vector<Subscription> motion_;
    Subscription back_;
    Subscription again_;
};

} // namespace kavanti
