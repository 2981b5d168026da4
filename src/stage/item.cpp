/*
 * Places items by a box in their parent's units, then walks their children to list them or measure
 * a group.
 */
#include "stage/item.h"

#include "stage/stage.h"

namespace kavanti {

Item::Item(Item& parent, const QRectF& box)
    : QGraphicsObject(&parent), stage_(parent.stage_), size_(box.size())
{
    setPos(box.topLeft());
    // In the item's own units: a 100 by 50 box turns about (50, 25) wherever it lies.
    setTransformOriginPoint(box.center() - box.topLeft());
}

void Item::setBox(const QRectF& box)
{
    // Must come before size_ changes, as the scene still needs the old boundingRect, which reads
    // it.
    prepareGeometryChange();
    size_ = box.size();
    setPos(box.topLeft());
    setTransformOriginPoint(box.center() - box.topLeft());
}

Item::Item(Stage& stage) : stage_(stage) {}

void Item::discard()
{
    hide();
    stage_.destroyLater(*this);
}

Item* Item::parent() const
{
    return dynamic_cast<Item*>(parentItem());
}

std::vector<Item*> Item::tree()
{
    std::vector<Item*> items{this};
    for (QGraphicsItem* child : childItems()) {
        if (auto* item = dynamic_cast<Item*>(child))
            std::ranges::copy(item->tree(), std::back_inserter(items));
    }
    return items;
}

QRectF Item::stageBox() const
{
    // A box without width or height counts as a group; with no visible child items, the result is
    // empty.
    if (!size_.isEmpty())
        return sceneBoundingRect();
    QRectF box;
    for (const QGraphicsItem* child : childItems()) {
        if (const auto* item = dynamic_cast<const Item*>(child); item && item->isVisible())
            box |= item->stageBox();
    }
    return box;
}

void Item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    draw(*painter);
}

} // namespace kavanti
