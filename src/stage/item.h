#pragma once

#include "stage/notice.h"

#include <QGraphicsObject>

namespace kavanti {

class Stage;

/// Anything that stands on the stage. An item owns its children; make them with `add`.
class Item : public QGraphicsObject {
public:
    /// `box` is in the parent's units. An item with an empty box only groups its children.
    explicit Item(Item& parent, const QRectF& box = {});
    explicit Item(Stage& stage);

    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        return *new T(*this, std::forward<Args>(args)...);
    }

    template <typename T, typename... Args>
    T& addNamed(const QString& name, Args&&... args)
    {
        T& child = add<T>(std::forward<Args>(args)...);
        child.setObjectName(name);
        return child;
    }

    /// Takes the item off the stage now, and destroys it once the current event is over.
    void discard();

    Stage& stage() const { return stage_; }
    Item* parent() const;

    /// This item and all inside it, from back to front.
    std::vector<Item*> tree();

    /// Moves the item to `box`, in the parent's units, and gives it that size.
    void setBox(const QRectF& box);

    double width() const { return size_.width(); }
    double height() const { return size_.height(); }

    /// The item's own box, or for a group that of its visible children, in stage units.
    QRectF stageBox() const;

    /// Scaling and turning keep the centre where it is.
    QPointF centre() const { return pos() + boundingRect().center(); }
    void centreOn(QPointF point) { setPos(point - boundingRect().center()); }

    /// Each replaces the handler that was there. A tap goes on to the items around this one;
    /// a release comes to the item that was pressed, wherever the pointer has gone.
    void onTap(Action action) { onTap_ = std::move(action); }
    void onPress(Action action) { onPress_ = std::move(action); }
    void onRelease(Action action) { onRelease_ = std::move(action); }
    void setDraggable(bool draggable) { draggable_ = draggable; }

    /// For a panel over the screen: a stroke that starts on it or in it makes no swipe, so that
    /// what lies behind stays as it is.
    void setKeepsStrokes(bool keeps) { keepsStrokes_ = keeps; }
    bool keepsStrokes() const { return keepsStrokes_; }

    /// An item that doesn't take the pointer, and lies in none that does, lets it through.
    bool takesPointer() const { return onTap_ || onPress_ || onRelease_ || draggable_; }

    QRectF boundingRect() const override { return {QPointF(), size_}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

protected:
    virtual void draw(QPainter&) {}

    /// Lets the item show that it is being pressed.
    virtual void setPressed(bool) {}

private:
    friend class Pointer;

    Stage& stage_;
    QSizeF size_{0, 0};
    Action onTap_;
    Action onPress_;
    Action onRelease_;
    bool draggable_ = false;
    bool keepsStrokes_ = false;
};

} // namespace kavanti
