#pragma once

#include "kit/character.h"
#include "stage/clip.h"

#include <array>

namespace kavanti {

class Figure;
class Picture;

/// The eight places that the direction words name.
enum class Direction { Front, Back, Right, Left, Middle, Top, Bottom, Beside };

inline constexpr std::array allDirections{Direction::Front,  Direction::Back,   Direction::Right,
                                          Direction::Left,   Direction::Middle, Direction::Top,
                                          Direction::Bottom, Direction::Beside};

/// "front", "back", "right", "left", "middle", "top", "bottom" or "beside".
QString nameOf(Direction direction);
std::optional<Direction> directionNamed(const QString& name);

/// A child beside a low table, who goes to show each direction: in front of the table, behind
/// it, to its right or left, between two drums, on top of it, under it, or just beside it. Each
/// action starts from wherever the child stands, plays once and holds. The clip's page is "rest"
/// before the first action and the direction's name after it.
class DirectionFigure : public Clip {
public:
    static constexpr Millis actionLength = 900ms;

    /// The scene fits in `box`, centred along its lower edge.
    DirectionFigure(Item& parent, const QRectF& box, Character character);

    /// Starts the action from its beginning, even when it is the one already shown.
    void act(Direction direction);

    /// Shows at once where the action ends, as if it had just been played.
    void standAt(Direction direction);

private:
    /// Where the child's feet are, how big it is, and whether the table hides it.
    struct Pose {
        QPointF feet;
        double scale = 1;
        bool behindTable = false;
    };

    Pose poseFor(Direction direction) const;
    Pose currentPose() const;
    void moveTo(const Pose& from, const Pose& to, double progress);
    void showProps(Direction direction, Visit& visit);
    void enter(Direction direction, Visit& visit);

    double unit_;
    QPointF floor_; ///< the middle of the floor under the table
    Picture& table_;
    Figure& child_;
    std::array<Picture*, 2> drums_{};
    std::array<Picture*, 2> arrows_{};
    bool instantly_ = false;
};

} // namespace kavanti
