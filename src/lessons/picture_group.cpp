/*
 * Sets pictures out in a row on a shared ground line, all scaled by one unit so that the whole row
 * fits the box. `thing` and `person` turn short names into members; the constructor measures all
 * the members first, then walks them from left to right with a running x. Members on top take
 * their place from the last one on the ground and leave x alone.
 */
#include "lessons/picture_group.h"

#include "kit/palette.h"
#include "stage/panel.h"
#include "stage/picture.h"

#include <numeric>

namespace kavanti {
namespace {

constexpr double spacing = 0.06; ///< between neighbours, as a share of the group's height
constexpr double faded = 0.45;
/// How far a thing on top of another sinks into it, as a share of its own height, since pictures
/// leave a little room around what they show.
constexpr double sink = 0.3;

} // namespace

Member thing(const QString& name, double height)
{
    return {.picture = "noto/" + name, .height = height};
}

Member person(const QString& picture, double height, bool marked)
{
    // A name with a slash is taken as a full picture name; a bare "boy" becomes
    // "figures/boy-normal".
    const QString name = picture.contains(u'/') ? picture : "figures/" + picture + "-normal";
    return {
        .picture = name, .height = height, .aspect = PictureGroup::figureAspect, .marked = marked};
}

PictureGroup::PictureGroup(Item& parent, const QRectF& box, const std::vector<Member>& members)
    : Item(parent, box)
{
    const double widths =
        std::accumulate(members.begin(), members.end(), 0.0, [](double sum, const Member& member) {
            return sum + member.height * member.aspect;
        });
    const double gaps = spacing * static_cast<double>(members.size() - 1);
    // The tighter limit wins. Square members of heights 1 and 0.5 in a box 780 by 600 need 1.5 +
    // 0.06 units across, so the unit is 780 / 1.56 = 500 and the ground lies at 550.
    const double unit = std::min(box.height(), box.width() / (widths + gaps));
    const bool anyMarked = std::ranges::any_of(members, &Member::marked);

    double x = (box.width() - (widths + gaps) * unit) / 2;
    const double ground = box.height() - (box.height() - unit) / 2;
    // The last place on the ground, so two members on top in a row both rest on that one.
    QRectF below;
    for (const Member& member : members) {
        const QSizeF size(member.height * member.aspect * unit, member.height * unit);
        if (member.onTop) {
            addNamed<Picture>("member",
                              QRectF(QPointF(below.center().x() - size.width() / 2,
                                             below.top() - size.height() * (1 - sink)),
                                     size),
                              member.picture);
            continue;
        }
        const QRectF place(QPointF(x, ground - size.height()), size);
        below = place;
        if (member.marked) {
            // Added before the picture, so that the ring is painted behind the feet.
            const double ringHeight = unit * 0.08;
            add<Panel>(QRectF(place.left() - size.width() * 0.1, ground - ringHeight * 0.6,
                              size.width() * 1.2, ringHeight),
                       PanelStyle{.fill = palette::gold, .radius = ringHeight / 2});
        }
        Picture& picture =
            addNamed<Picture>(member.marked ? "marked" : "member", place, member.picture);
        if (anyMarked && !member.marked)
            picture.setOpacity(faded);
        x += size.width() + spacing * unit;
    }
}

} // namespace kavanti
