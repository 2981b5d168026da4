/*
 * Turns presses, moves and releases into a drag, a swipe or a tap on stage items. A press captures
 * the topmost item that takes the pointer, moves shift it if it is draggable, and the release
 * decides what the gesture was. Each step runs inside the stage's `handle`, so items that a
 * handler discards with `destroyLater` outlive the step.
 */
#include "stage/pointer.h"

#include "stage/stage.h"

#include <ranges>

namespace kavanti {
namespace {

/// A small finger wobbles: this much movement still counts as staying in place.
constexpr double slop = 30;
constexpr double swipeDistance = 160;

// The longer axis decides and a tie counts as across: (-170, 120) is Left, while (100, -150) falls
// short of 160 and is none.
std::optional<Swipe> swipeOf(QPointF travel)
{
    const double across = std::abs(travel.x());
    const double along = std::abs(travel.y());
    if (std::max(across, along) < swipeDistance)
        return std::nullopt;
    if (across >= along)
        return travel.x() < 0 ? Swipe::Left : Swipe::Right;
    return travel.y() < 0 ? Swipe::Up : Swipe::Down;
}

/// Calls a copy, since a handler may replace itself.
void call(const Action& handler)
{
    if (const Action copy = handler)
        copy();
}

/// Whether `target` lies in a panel that keeps its strokes from the screen behind.
bool inPanelKeepingStrokes(const Item& target)
{
    for (const Item* item = &target; item; item = item->parent()) {
        if (item->keepsStrokes())
            return true;
    }
    return false;
}

} // namespace

void Pointer::press(QPointF point)
{
    abandon();
    stage_.handle([&] {
        position_ = point;
        Item* target = targetAt(point);
        capture_ = {.target = target, .origin = point};
        // Focus is cleared before `onPress_` runs, since a text field's handler takes it; the
        // other way round the field would lose it again.
        stage_.scene().setFocusItem(nullptr);
        if (target) {
            target->setPressed(true);
            call(target->onPress_);
        }
    });
}

void Pointer::move(QPointF point)
{
    stage_.handle([&] {
        if (!capture_)
            return;
        const QPointF previous = std::exchange(position_, point);
        Item* target = capture_->target;
        if (!target || !target->draggable_)
            return;
        const Item& parent = *target->parent();
        // Mapping both points into the parent puts the step in its scale and rotation, so the item
        // keeps up with the finger.
        target->setPos(target->pos() + parent.mapFromScene(point) - parent.mapFromScene(previous));
        capture_->dragged |= (point - capture_->origin).manhattanLength() > slop;
    });
}

void Pointer::release()
{
    stage_.handle([&] {
        if (!capture_)
            return;
        const auto [target, origin, dragged] = letGo();
        const QPointF travel = position_ - origin;
        if (dragged)
            return;
        // A stroke too short for a swipe still taps if it stayed within `slop` or ended on the
        // same target; a swipe held back by a panel makes no tap.
        if (const auto swipe = swipeOf(travel)) {
            if (!target || !inPanelKeepingStrokes(*target))
                swiped.notify(*swipe);
        } else if (target && (travel.manhattanLength() <= slop || targetAt(position_) == target))
            tap(*target);
    });
}

void Pointer::abandon()
{
    stage_.handle([&] {
        if (capture_)
            letGo();
    });
}

Item* Pointer::targetAt(QPointF point) const
{
    // Topmost first. (clang-tidy can't read libstdc++ 12's reverse view.)
    std::vector<Item*> items = stage_.root().tree();
    std::ranges::reverse(items);
    for (Item* hit : items) {
        if (!hit->isVisible() || !hit->boundingRect().contains(hit->mapFromScene(point)))
            continue;
        for (Item* item = hit; item; item = item->parent()) {
            if (item->takesPointer())
                return item;
        }
    }
    return nullptr;
}

Pointer::Capture Pointer::letGo()
{
    // Emptied before the handler runs, so that an `abandon` from within it finds nothing to let
    // go; callers check first that there is a capture.
    Capture capture = *std::exchange(capture_, std::nullopt);
    if (capture.target) {
        capture.target->setPressed(false);
        call(capture.target->onRelease_);
    }
    return capture;
}

void Pointer::tap(Item& target)
{
    if (!target.isVisible())
        return;
    for (Item* item = &target; item; item = item->parent())
        call(item->onTap_);
}

} // namespace kavanti
