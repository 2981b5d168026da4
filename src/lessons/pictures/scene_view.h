#pragma once

#include "kit/drawing.h"

namespace kavanti {

/// One drawn view of a picture lesson, lasting as long as the lesson: its still art, and whatever
/// stands on it by the drawing's ids. Hidden, it takes no taps.
class SceneView : public Item {
public:
    /// `name` is the drawing's, as for a picture; its element "art" is what never moves. A view
    /// whose drawing is read later is made hidden, and reads it when it is first shown: one that
    /// the user may never reach then costs little to make.
    SceneView(Item& parent, const QString& name, Drawing::Reading reading = Drawing::Reading::Now);
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;
    ~SceneView() override;

    Item& addPart(const QString& id, const QString& name = {}) { return canvas_.addPart(id, name); }
    Item& addSpot(const QString& id, const QString& name, Action onTap)
    {
        return canvas_.addSpot(id, name, std::move(onTap));
    }

    const Drawing& drawing() const { return drawing_; }

    /// Makes element `id` jump, if the drawing has it, drawn once more over the view.
    void jump(const QString& id);

    /// Ends a jump at once.
    void land();

    /// Paints aside what the view will show once it is shown, while the screen before it goes
    /// on: for the view that the next tap leads to.
    void drawAhead();

    /// Zooms in on `point` of the drawing by `scale`; 1 is the view as drawn.
    void zoom(QPointF point, double scale) { transformAbout(canvas_, point, 0, scale, scale); }

protected:
    /// A hidden view keeps nothing drawn: a whole view is a large picture. A view shown for the
    /// first time reads its drawing.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    Drawing drawing_;
    Canvas& canvas_;
    std::map<QString, Item*> jumpers_;
    Item* jumping_ = nullptr;
    Subscription jump_;
};

} // namespace kavanti
