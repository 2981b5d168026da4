/*
 * Turns the words of a marker scene into tile faces, the asked word's face before the wrong ones.
 */
#include "games/set_d_games/marker_games.h"

namespace kavanti {

TileFace MarkerGameTable::faceOf(const Sound& word, const Course& course) const
{
    // A picture wins over the meaning; the course is asked only for words missing from `pictures`.
    if (const auto found = pictures.find(word); found != pictures.end())
        return {.caption = {}, .picture = found->second};
    return {.caption = course.word(word).meaning, .picture = {}};
}

std::vector<TileFace> MarkerGameTable::facesOf(const MarkerSceneTable& scene,
                                               const Course& course) const
{
    std::vector<TileFace> faces{faceOf(scene.question, course)};
    for (const Sound& word : scene.wrong)
        faces.push_back(faceOf(word, course));
    return faces;
}

} // namespace kavanti
