#pragma once

#include "kit/drawing.h"

namespace kavanti {

/// One drawn view of a picture lesson, lasting as long as the lesson: its still art, and whatever
/// stands on it by the drawing's ids. Hidden, it takes no taps.
class SceneView : public Item {
public:
    /// `name` is the drawing's, as for a picture; its element "art" is what never moves.
    SceneView(Item& parent, const QString& name);

    Item& addPart(const QString& id, const QString& name = {}) { return canvas_.addPart(id, name); }
    Item& addSpot(const QString& id, const QString& name, Action onTap)
    {
        return canvas_.addSpot(id, name, std::move(onTap));
    }

    const Drawing& drawing() const { return drawing_; }

    /// Zooms in on `point` of the drawing by `scale`; 1 is the view as drawn.
    void zoom(QPointF point, double scale) { transformAbout(canvas_, point, 0, scale, scale); }

private:
    Drawing drawing_;
    Canvas& canvas_;
};

} // namespace kavanti
