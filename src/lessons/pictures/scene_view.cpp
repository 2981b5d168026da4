/*
 * Keeps one view's drawing and canvas, holding painted pictures only while they are of use.
 * Showing the view reads a drawing whose reading was put off, hiding it releases what its parts
 * have painted, and `drawAhead` paints the visible parts early. A jump plays on a second copy of
 * the element, made at its first jump and then reused, one jump at a time.
 */
#include "lessons/pictures/scene_view.h"

#include "stage/stage.h"
#include "stage/tween.h"

#include <numbers>

namespace kavanti {

SceneView::SceneView(Item& parent, const QString& name, Drawing::Reading reading)
    : Item(parent), drawing_(parent.stage(), name, reading), canvas_(add<Canvas>(drawing_))
{
    canvas_.addPart("art");
    if (!drawing_.isRead())
        hide();
}

SceneView::~SceneView()
{
    // What is painted aside is painted from the drawing, which goes before the parts do.
    for (Item* item : tree()) {
        if (auto* part = dynamic_cast<DrawingPart*>(item))
            part->release();
    }
}

void SceneView::jump(const QString& id)
{
    constexpr Millis time = 450ms;
    constexpr double height = 0.12;
    if (!drawing_.has(id))
        return;
    // Must come before the new jump, as only the latest jumper is remembered and a cancelled
    // animation would leave its copy on view.
    land();
    Item*& jumper = jumpers_[id];
    if (!jumper)
        jumper = &canvas_.addPart(id);
    jumping_ = jumper;
    jumper->show();
    jump_ = animate(stage().clock(), {.to = 1, .duration = time}, [jumper](double done) {
        // Grows from 1 to 1.12 at the halfway point, where the sine is 1, and is back at 1 when
        // the copy hides.
        const double grow = 1 + height * std::sin(std::numbers::pi * done);
        transformAbout(*jumper, jumper->boundingRect().center(), 0, grow, grow);
        jumper->setVisible(done < 1);
    });
}

void SceneView::land()
{
    jump_.cancel();
    if (jumping_)
        jumping_->hide();
    jumping_ = nullptr;
}

void SceneView::drawAhead()
{
    for (Item* item : tree()) {
        if (auto* part = dynamic_cast<DrawingPart*>(item); part && part->isVisibleTo(this))
            part->drawAhead();
    }
}

QVariant SceneView::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemVisibleHasChanged && !value.toBool()) {
        for (Item* item : tree()) {
            if (auto* part = dynamic_cast<DrawingPart*>(item))
                part->release();
        }
    }
    if (change == ItemVisibleHasChanged && value.toBool() && !drawing_.isRead()) {
        drawing_.read();
        // Parts added before the reading had no drawing to be placed by, so they are placed now.
        canvas_.place();
    }
    return Item::itemChange(change, value);
}

} // namespace kavanti
