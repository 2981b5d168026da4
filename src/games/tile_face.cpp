/*
 * Draws one word on a tile in the form its TileFace asks for, looking the word up in the course by
 * its recording.
 */
#include "games/tile_face.h"

#include "kit/multilingual.h"
#include "kit/palette.h"
#include "stage/label.h"
#include "stage/picture.h"

#include <QFileInfo>

namespace kavanti {
namespace {

QString stemOf(const Sound& word)
{
    // Drops the folder and the last ending: "family/male.mp3" gives "male".
    return QFileInfo(word).completeBaseName();
}

} // namespace

void addFace(Item& parent, const QRectF& box, const Course& course, const Sound& word,
             TileFace face, int size)
{
    const TextStyle style{.size = size, .colour = palette::indigo};
    switch (face) {
    case TileFace::Letter:
    case TileFace::Word:
        parent.add<Label>(box, style, course.word(word).yoruba);
        break;
    case TileFace::Numeral:
        // Figures are read from the English text whatever the UI language.
        parent.add<Label>(box, style, course.text("numeral." + stemOf(word)).in(Language::English));
        break;
    case TileFace::Meaning:
        parent.add<Multilingual>(box, style, course.word(word).meaning);
        break;
    case TileFace::Picture: {
        const QString picture = course.word(word).picture;
        // A word without a picture of its own falls back to one named after its recording; `size`
        // has no effect here.
        parent.add<Picture>(box, picture.isEmpty() ? "games-a/" + stemOf(word) : picture);
        break;
    }
    }
}

} // namespace kavanti
