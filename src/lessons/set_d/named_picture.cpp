#include "lessons/set_d/named_picture.h"

#include "kit/caption.h"
#include "lessons/picture_card.h"

namespace kavanti {
namespace {

constexpr double pictureSide = 600;

PageKind shown(const Sound& word, const QString& picture, const QRectF& box)
{
    return [=](PageHost& host) {
        const Word named = host.word(word);
        host.caption().show(named.yoruba, named.meaning.in(host.language()));
        host.visit().addNamed<PictureCard>("mcPicture", box, picture, colourOf(Set::D));
    };
}

} // namespace

PageKind namedPicture(const Sound& word, const QString& picture)
{
    const QPointF middle = pageArea.center();
    return shown(word, picture,
                 QRectF(middle.x() - pictureSide / 2, pageArea.top(), pictureSide, pictureSide));
}

PageKind namedScene(const Sound& word, const QString& picture)
{
    return shown(word, picture, pageArea);
}

} // namespace kavanti
