#pragma once

#include "gallery/portrait.h"
#include "kit/shell.h"
#include "stage/clip.h"

namespace kavanti {

/// Every tile of the gallery is this size, share button included.
inline constexpr QSizeF tileSize{460, 540};

/// The tile of one of legends 1 to 19: page 1 locked, page 2 unlocked with its share button.
class LegendTile : public Clip {
public:
    LegendTile(Item& parent, Shell& shell, QPointF position, int legend);
};

/// The user's own legend, as their character. Its locked looks carry the labels "boy", "girl",
/// "mom" and "dad", and its unlocked looks, each with the share button of that character, the
/// labels "boy2", "girl2", "mom2" and "dad2".
class UserLegendTile : public Clip {
public:
    UserLegendTile(Item& parent, Shell& shell, QPointF position);

    /// Puts the unlocked tile on its character's page.
    void showLeg();

private:
    void addLooks(Character character, Lock lock);

    Shell& shell_;
};

/// The last tile, which leads to the final screen: page 1 locked, page 2 unlocked.
class FinalTile : public Clip {
public:
    FinalTile(Item& parent, Shell& shell, QPointF position);
};

} // namespace kavanti
