#pragma once

#include "games/answer_tile.h"
#include "stage/notice.h"
#include "stage/picture.h"

namespace kavanti {

/// Shows a child who can't read what a marker game asks: a hand picks up the star, carries it onto
/// the right tile, and the other tiles fade; then all of it again, for as long as it is shown.
class MarkerDemo : public Item {
public:
    /// `faces` are those of one scene, the right one first; the demo shows three at most.
    MarkerDemo(Item& parent, QPointF topLeft, const std::vector<TileFace>& faces);

    static constexpr QSizeF size{1020, 420};

private:
    void play();

    std::vector<AnswerTile*> tiles_;
    Picture& marker_;
    Picture& hand_;
    QPointF home_;
    std::vector<Subscription> motion_;
    Subscription again_;
};

} // namespace kavanti
