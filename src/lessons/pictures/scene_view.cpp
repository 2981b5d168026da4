#include "lessons/pictures/scene_view.h"

namespace kavanti {

SceneView::SceneView(Item& parent, const QString& name)
    : Item(parent), drawing_(parent.stage(), name), canvas_(add<Canvas>(drawing_))
{
    canvas_.addPart("art");
}

QVariant SceneView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        for (Item* item : tree()) {
            if (auto* part = dynamic_cast<DrawingPart*>(item))
                part->release();
        }
    }
    return Item::itemChange(change, value);
}

} // namespace kavanti
