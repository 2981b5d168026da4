#pragma once

#include "games/scene.h"

namespace kavanti {

class Card;
class RepeatButton;

/// Scenes in which the question is heard and the child drags the tile that answers it into the box.
struct Drag {
    int tiles = 3;

    Scene& makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const;
};

/// Tile a, named "tlA", is the right one; the box is "tar". Tiles stand in one row, apart from the
/// box, so that a tile can touch the box only while it is held, and only one is held at a time.
class DragScene : public Scene {
public:
    static constexpr double tileSide = 300;
    static constexpr QRectF targetBox{800, 160, 320, 320};
    static constexpr double tileTop = 600;

    DragScene(Item& parent, SceneHost& host, const SceneSetup& setup, const Drag& drag);

    void timeUp() override;
    void close() override;

private:
    void release();

    SceneHost& host_;
    Item& target_;
    RepeatButton& repeat_;
    std::vector<Card*> tiles_;
    std::vector<QPointF> homes_;
    bool held_ = false;
    bool closed_ = false;
};

} // namespace kavanti
