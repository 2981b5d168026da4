#pragma once

#include "games/scene.h"

namespace kavanti {

class Card;
class Picture;
class RepeatButton;

/// Scenes in which the question is heard and the child drags the one marker, a gold star, onto
/// the tile that answers it.
struct Marker {
    int tiles = 4;

    Scene& makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const;
    void addDemo(Item& parent, const Course& course, const GameDefinition& game,
                 Character player) const;
};

/// Two to four fixed tiles in one row, tile a ("tlA") the right one, and the marker ("tar") above
/// them. On entry the tiles trade places at random along the row, so neither place, row nor size
/// tells the right tile.
///
/// The gaps between tiles are wider than the marker, so a drop touches one tile at most, and no
/// tile touches the marker at rest; the tiles are still tried in order, a first. A drop on no tile
/// sends the marker home and the scene stays open; the first drop on a tile answers it.
class MarkerScene : public Scene {
public:
    static constexpr double markerSide = 140;
    static constexpr double gap = markerSide + 20;
    /// The marker's middle at rest, above the tiles.
    static constexpr QPointF home{960, 330};
    static constexpr double rowTop = 590;

    MarkerScene(Item& parent, SceneHost& host, const SceneSetup& setup, const Marker& marker);

    void timeUp() override;
    void close() override;

private:
    void drop();

    SceneHost& host_;
    Picture& marker_;
    RepeatButton& repeat_;
    std::vector<Card*> tiles_;
    QPointF homePosition_;
    bool held_ = false;
    bool closed_ = false;
};

} // namespace kavanti
