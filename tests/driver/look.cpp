/*
 * Describes an item as a user would see it and finds a point at which to press it. `sightOf`
 * gathers text and picture from the item's visible parts, and `aimAt` asks the stage's pointer
 * what a press at each of a grid of points would reach.
 */
#include "driver/look.h"

#include "stage/clip.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/text_field.h"

namespace kavanti {
namespace {

/// A grid over `box`, from its centre outwards.
std::vector<QPointF> pointsIn(const QRectF& box)
{
    constexpr int reach = 15;
    // Makes 31 by 31 points. On a box 310 wide they are 10 apart and reach 150 to either side of
    // the centre, thus staying inside the edges at 155.
    const QSizeF step = box.size() / (2 * reach + 1);
    std::vector<QPointF> points;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column)
            points.push_back(box.center() + QPointF(column * step.width(), row * step.height()));
    }
    // The centre comes first, and points equally far from it keep their order, upper rows before
    // lower.
    std::ranges::stable_sort(
        points, {}, [&](QPointF point) { return (point - box.center()).manhattanLength(); });
    return points;
}

} // namespace

QJsonObject Sight::toJson() const
{
    QJsonObject json{{"name", name},     {"x", box.x()},      {"y", box.y()},
                     {"w", box.width()}, {"h", box.height()}, {"opacity", opacity}};
    for (const auto& [key, value] :
         {std::pair{"page", page}, std::pair{"text", text}, std::pair{"picture", picture}}) {
        // A key is left out when there is no value, which differs from a text that is there but
        // empty.
        if (value)
            json[key] = *value;
    }
    return json;
}

Sight sightOf(Item& item)
{
    Sight sight{item.objectName(), item.stageBox(), item.effectiveOpacity(), {}, {}, {}};
    if (const auto* clip = dynamic_cast<Clip*>(&item); clip && clip->page() > 0)
        sight.page = clip->pageName();

    QStringList texts;
    for (Item* part : item.tree()) {
        if (!part->isVisible())
            continue;
        // Texts of several parts are joined by line breaks, but of the pictures just the first one
        // found is named.
        if (const auto* label = dynamic_cast<Label*>(part))
            texts << label->text();
        else if (const auto* field = dynamic_cast<TextField*>(part))
            texts << field->text();
        else if (const auto* picture = dynamic_cast<Picture*>(part); picture && !sight.picture)
            sight.picture = picture->name();
    }
    if (!texts.isEmpty())
        sight.text = texts.join(u'\n');
    return sight;
}

std::optional<QPointF> aimAt(Item& item)
{
    const QRectF seen = item.stageBox() & item.stage().shownArea();
    if (seen.isEmpty())
        return std::nullopt;

    std::optional<QPointF> inside;
    for (const QPointF point : pointsIn(seen)) {
        const Item* target = item.stage().pointer().targetAt(point);
        if (target == &item)
            return point;
        if (!inside && target && item.isAncestorOf(target))
            inside = point;
    }
    // No point reached the item itself. If it takes the pointer, the point nearest the centre that
    // reached something inside it will do; failing that, the centre of the visible part is given,
    // whatever lies there.
    return item.takesPointer() ? inside.value_or(seen.center()) : seen.center();
}

} // namespace kavanti
