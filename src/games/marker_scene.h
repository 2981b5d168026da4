#pragma once

#include "games/answer_tile.h"
#include "stage/picture.h"

#include <random>

namespace kavanti {

/// How a scene was answered.
enum class Verdict { Right, Wrong };

/// Where a marker scene stands on the stage: its row of tiles, and the marker's home above it.
struct MarkerLayout {
    /// The tile row's top edge and height; the row is centred across the stage.
    double rowTop = 560;
    QSizeF tile{300, 240};
    /// The marker's centre when at rest.
    QPointF home{960, 330};
};

/// The answering part of a marker scene: two to four fixed tiles in a row, the first of them the
/// right one, and one marker that the child drags onto a tile. On entry the tiles trade places at
/// random, across the one row, so neither place, row nor size tells the right tile.
///
/// The gaps between tiles are wider than the marker, so a drop touches one tile at most; the tiles
/// are still tried in order, the right one first. A drop on no tile sends the marker home and the
/// scene stays open. The first drop on a tile answers the scene, once; after that, and after a
/// time-out, the marker takes no touch.
class MarkerScene : public Item {
public:
    static constexpr double markerSide = 140;
    static constexpr double gap = markerSide + 30;

    MarkerScene(Item& parent, const std::vector<TileFace>& faces, std::mt19937& random,
                const MarkerLayout& layout = {});

    /// Told once, when the scene is answered.
    std::function<void(Verdict)> onAnswer;

    /// Time is up: every tile dims so that none is shown as right, the marker goes, and a drag
    /// in progress ends there.
    void timeOut();

    bool isOpen() const { return open_; }

    const std::vector<AnswerTile*>& tiles() const { return tiles_; }
    Picture& marker() const { return marker_; }

private:
    void shuffle(std::mt19937& random);
    void drop();
    AnswerTile* tileUnderMarker() const;
    void close();

    std::vector<AnswerTile*> tiles_;
    Picture& marker_;
    QPointF home_;
    bool open_ = true;
    bool held_ = false;
};

} // namespace kavanti
