#pragma once

#include "course/course.h"
#include "games/answer_tile.h"
#include "sound/sound.h"

#include <map>

namespace kavanti {

/// One scene of a marker game: the recording that asks, the words on the wrong tiles, and the
/// scene's cell in the results panel. The right tile shows the asked word itself.
struct MarkerSceneTable {
    Sound question;
    std::vector<Sound> wrong;
    QString cell;
};

/// Scores from which the run earns each grade; a score of 0 is "ohoh", every scene right
/// "excellent".
struct GradeBands {
    int goodFrom;
    int veryGoodFrom;
};

/// One game of set D, as data.
struct MarkerGameTable {
    QString screen;
    QString lesson;
    int legend;
    QString key;
    QString instruction;
    double progressStep;
    GradeBands grades;
    std::vector<MarkerSceneTable> scenes;
    /// Words shown as a picture; any other shows its meaning in the UI language.
    std::map<Sound, QString> pictures;

    /// The tiles of `scene`, the right one first.
    std::vector<TileFace> facesOf(const MarkerSceneTable& scene, const Course& course) const;
    TileFace faceOf(const Sound& word, const Course& course) const;
};

MarkerGameTable daysGame();
MarkerGameTable monthsGame();
MarkerGameTable periodsGame();
MarkerGameTable greetingsGame();

} // namespace kavanti
