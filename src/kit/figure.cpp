/*
 * Builds a clip with one page per mood, each filling the same box with that mood's picture.
 */
#include "kit/figure.h"

#include "stage/picture.h"

namespace kavanti {
namespace {

QRectF boxAbove(QPointF feet, double height)
{
    const double width = height * 5 / 8;
    return {feet.x() - width / 2, feet.y() - height, width, height};
}

} // namespace

Figure::Figure(Item& parent, Character character, QPointF feet, double height)
    : Clip(parent, boxAbove(feet, height))
{
    // Same order as Mood, since setMood uses the enum value plus one: Joy, 1, opens page 2.
    for (const QString mood : {"normal", "joy", "sad"}) {
        addPage(mood, [=, this](Visit& visit) {
            visit.add<Picture>(boundingRect(), "figures/" + codeOf(character) + '-' + mood);
        });
    }
    setMood(Mood::Normal);
}

} // namespace kavanti
