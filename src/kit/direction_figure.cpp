/*
 * Acts out direction words with a child, a table, two drums and two arrows. Each direction is a
 * page of the clip: entering it reads the child's present pose, looks up the target pose, fades
 * the props and moves the child between the two. Poses are kept as the point where the feet stand,
 * in lengths scaled to the box, so that size and place can change together. act() plays the move,
 * while standAt() enters the same page with a flag that skips the animation.
 */
#include "kit/direction_figure.h"

#include "kit/figure.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

#include <cmath>
#include <numbers>

namespace kavanti {
namespace {

// Indexed by the value of Direction, so the order must be that of the enum. The texts are also the
// clip's page names.
constexpr std::array names{"front", "back", "right", "left", "middle", "top", "bottom", "beside"};

// Sizes in units of the scene's height, which is the child's height and a little more.
constexpr double childHeight = 0.62;
constexpr double tableWidth = 0.66;
// Keeps a shape of 400 by 250: a width of 0.66 gives 0.4125, and the surface then stands at 0.33.
constexpr double tableHeight = tableWidth * 250 / 400;
constexpr double tableSurface = tableHeight * 0.80; ///< how high a foot on the table stands
constexpr double hop = 0.10;
constexpr double sceneWidth = 1.9;

constexpr Millis fade = 250ms;

double unitFor(const QRectF& box)
{
    // The scene must fit both ways: a box of 950 by 900 gives min(900, 500) = 500.
    return std::min(box.height(), box.width() / sceneWidth);
}

} // namespace

QString nameOf(Direction direction)
{
    return names.at(static_cast<std::size_t>(direction));
}

std::optional<Direction> directionNamed(const QString& name)
{
    for (const Direction direction : allDirections) {
        if (nameOf(direction) == name)
            return direction;
    }
    return std::nullopt;
}

DirectionFigure::DirectionFigure(Item& parent, const QRectF& box, Character character)
    : Clip(parent, box), unit_(unitFor(box)),
      floor_(box.width() / 2, box.height() - 0.05 * unitFor(box)),
      table_(add<Picture>(QRectF(floor_.x() - tableWidth * unit_ / 2,
                                 floor_.y() - tableHeight * unit_ + 0.02 * unit_,
                                 tableWidth * unit_, tableHeight * unit_),
                          "kit/table")),
      child_(add<Figure>(character, QPointF(), childHeight * unit_))
{
    table_.setObjectName("table");
    child_.setObjectName("child");
    const double drumSize = 0.34 * unit_;
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left and side 1 the right, which showProps() relies on for the arrows.
        const double sign = side == 0 ? -1 : 1;
        Picture& drum =
            add<Picture>(QRectF(floor_.x() + sign * 0.36 * unit_ - drumSize / 2,
                                floor_.y() + 0.04 * unit_ - drumSize, drumSize, drumSize),
                         "kit/drum");
        drum.setObjectName("drum");
        // With the table at the default 0, moveTo() puts the child at 1 or -1, so the drums stand
        // in front.
        drum.setZValue(2);
        drums_.at(side) = &drum;

        const double arrowSize = 0.22 * unit_;
        Picture& arrow = add<Picture>(QRectF(floor_.x() + sign * 0.70 * unit_ - arrowSize / 2,
                                             floor_.y() - 0.80 * unit_, arrowSize, arrowSize),
                                      side == 0 ? "kit/arrow-left" : "kit/arrow-right");
        arrow.setObjectName("arrow");
        arrows_.at(side) = &arrow;
    }
    for (Picture* prop : {drums_[0], drums_[1], arrows_[0], arrows_[1]})
        prop->setOpacity(0);

    // Scaling about the feet keeps them on their spot and lets currentPose() find them from the
    // position alone, whatever the scale.
    child_.setTransformOriginPoint(child_.boundingRect().center().x(),
                                   child_.boundingRect().bottom());
    moveTo({}, {.feet = floor_ - QPointF(0.62 * unit_, 0)}, 1);

    // Resting has no action of its own, so passing through it leaves the child in place.
    addPage("rest");
    for (const Direction direction : allDirections)
        addPage(nameOf(direction), [this, direction](Visit& visit) { enter(direction, visit); });
    gotoAndStop("rest");
}

void DirectionFigure::act(Direction direction)
{
    // Through the resting page, so that the same action starts again from its beginning.
    if (pageName() == nameOf(direction))
        gotoAndStop("rest");
    gotoAndStop(nameOf(direction));
}

void DirectionFigure::standAt(Direction direction)
{
    // enter() reads the flag while act() changes the page, so it is set for that call alone.
    instantly_ = true;
    act(direction);
    instantly_ = false;
}

void DirectionFigure::enter(Direction direction, Visit& visit)
{
    // Taken before anything moves, so an action that breaks into another goes on from where the
    // child is, even in mid-air.
    const Pose from = currentPose();
    const Pose to = poseFor(direction);
    showProps(direction, visit);
    if (instantly_) {
        moveTo(from, to, 1);
        child_.setMood(Mood::Joy);
        return;
    }
    child_.setMood(Mood::Normal);
    visit.keep(animate(stage().clock(),
                       {.duration = actionLength, .curve = QEasingCurve::InOutQuad},
                       [this, from, to](double progress) {
                           moveTo(from, to, progress);
                           if (progress >= 1)
                               child_.setMood(Mood::Joy);
                       }));
}

DirectionFigure::Pose DirectionFigure::poseFor(Direction direction) const
{
    const QPointF ahead(0, 0.05 * unit_);
    switch (direction) {
    case Direction::Front:
        return {.feet = floor_ + ahead, .scale = 1.05};
    case Direction::Back:
        // Standing higher and smaller makes the child look farther away.
        return {.feet = floor_ - QPointF(0, 0.11 * unit_), .scale = 0.85, .behindTable = true};
    case Direction::Right:
        return {.feet = floor_ + QPointF(0.70 * unit_, 0)};
    case Direction::Left:
        return {.feet = floor_ - QPointF(0.70 * unit_, 0)};
    case Direction::Middle:
        return {.feet = floor_ + ahead, .scale = 0.95};
    case Direction::Top:
        return {.feet = floor_ - QPointF(0, tableSurface * unit_), .scale = 0.8};
    case Direction::Bottom:
        // At a scale of 0.4 the child is 0.248 units high, which fits under the table's surface at
        // 0.33.
        return {.feet = floor_ - QPointF(0, 0.01 * unit_), .scale = 0.4};
    case Direction::Beside:
        return {.feet = floor_ + QPointF(0.40 * unit_, 0.01 * unit_)};
    }
    return {};
}

DirectionFigure::Pose DirectionFigure::currentPose() const
{
    const QRectF box = child_.boundingRect();
    return {.feet = child_.pos() + QPointF(box.center().x(), box.bottom()),
            .scale = child_.scale(),
            .behindTable = child_.zValue() < table_.zValue()};
}

void DirectionFigure::moveTo(const Pose& from, const Pose& to, double progress)
{
    // Y grows downwards, so only a climb adds to the hop. With a unit of 500, going from the floor
    // to the table top rises 165, and the arc peaks at 50 + 165 = 215 above the straight path.
    // That path is itself 82.5 up by then, so the feet clear the table.
    const double rise = std::max(0.0, from.feet.y() - to.feet.y());
    const double arc = (hop * unit_ + rise) * std::sin(std::numbers::pi * progress);
    const QPointF feet = from.feet + (to.feet - from.feet) * progress - QPointF(0, arc);
    const QRectF box = child_.boundingRect();
    child_.setPos(feet - QPointF(box.center().x(), box.bottom()));
    child_.setScale(std::lerp(from.scale, to.scale, progress));
    // Round the table halfway, so that the child never seems to pass through it.
    const bool behind = progress < 0.5 ? from.behindTable : to.behindTable;
    child_.setZValue(behind ? table_.zValue() - 1 : table_.zValue() + 1);
}

void DirectionFigure::showProps(Direction direction, Visit& visit)
{
    const auto show = [&](Picture* prop, bool wanted) {
        const double from = prop->opacity();
        const double to = wanted ? 1 : 0;
        if (instantly_)
            prop->setOpacity(to);
        // qFuzzyCompare() is no use against 0, hence the 1 added to both sides. A prop that is
        // already as wanted needs no fade.
        if (instantly_ || qFuzzyCompare(from + 1, to + 1))
            return;
        // A wanted prop appears during the last 250 ms of the action, as the child arrives, while
        // an unwanted one starts to fade at once. Starting from the present opacity avoids a flash
        // when a fade is interrupted.
        visit.keep(animate(stage().clock(),
                           {.from = from,
                            .to = to,
                            .duration = fade,
                            .delay = wanted ? actionLength - fade : Millis(0)},
                           [prop](double opacity) { prop->setOpacity(opacity); }));
    };
    for (Picture* drum : drums_)
        show(drum, direction == Direction::Middle);
    show(arrows_[0], direction == Direction::Left);
    show(arrows_[1], direction == Direction::Right);
}

} // namespace kavanti
