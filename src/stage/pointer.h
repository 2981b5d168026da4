#pragma once

#include "stage/item.h"

#include <QPointer>
#include <optional>

namespace kavanti {

/// The way the finger moved.
enum class Swipe { Left, Right, Up, Down };

/// The one pointer, finger or mouse, captured from press to release. What happens in between is a
/// drag, a swipe or a tap, and never two of them. Points are in stage units.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    void press(QPointF point);
    void move(QPointF point);
    void release();

    /// Lets go as `release` does, but makes neither a tap nor a swipe.
    void abandon();

    /// The item that a press at `point` would capture.
    Item* targetAt(QPointF point) const;

    QPointF position() const { return position_; }

    Notice<Swipe> swiped;

private:
    struct Capture {
        QPointer<Item> target;
        QPointF origin;
        bool dragged = false;
    };

    Capture letGo();
    static void tap(Item& target);

    Stage& stage_;
    QPointF position_;
    std::optional<Capture> capture_;
};

} // namespace kavanti
