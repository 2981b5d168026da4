#include "lessons/pictures/scene_view.h"

namespace kavanti {

SceneView::SceneView(Item& parent, const QString& name)
    : Item(parent), drawing_(parent.stage(), name), canvas_(add<Canvas>(drawing_))
{
    canvas_.addPart("art");
}

} // namespace kavanti
