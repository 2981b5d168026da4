/*
 * Makes the two kinds of picture page, which share a caption and differ in whether the picture is
 * a square card or fills the page area.
 */
#include "lessons/set_d/named_picture.h"

#include "kit/caption.h"
#include "kit/card.h"
#include "lessons/picture_card.h"
#include "stage/picture.h"

namespace kavanti {
namespace {

constexpr double pictureSide = 600;

/// The radius of a scene's own rounded corners.
constexpr double sceneRadius = 44;

void caption(PageHost& host, const Sound& word)
{
    const Word named = host.word(word);
    host.caption().show(named.yoruba, named.meaning.in(host.language()));
}

} // namespace

PageKind namedPicture(const Sound& word, const QString& picture)
{
    const QPointF middle = pageArea.center();
    // Centred on x 960, the square runs from 660 to 1260, and from 130 to 730 it leaves 20 units
    // of the area free below.
    const QRectF box(middle.x() - pictureSide / 2, pageArea.top(), pictureSide, pictureSide);
    // Captured by value, because the page is drawn after the arguments of this call are gone.
    return [=](PageHost& host) {
        caption(host, word);
        host.visit().addNamed<PictureCard>("mcPicture", box, picture, colourOf(Set::D));
    };
}

PageKind namedScene(const Sound& word, const QString& picture)
{
    // A scene fills its card to the edges, which it rounds itself.
    return [=](PageHost& host) {
        caption(host, word);
        Card& card = host.visit().add<Card>(
            pageArea,
            CardStyle{.face = Qt::transparent, .lip = colourOf(Set::D), .radius = sceneRadius});
        card.face().addNamed<Picture>("mcPicture", card.face().boundingRect(), picture);
    };
}

} // namespace kavanti
