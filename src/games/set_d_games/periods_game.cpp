#include "games/marker_scene.h"
#include "games/set_d_games/set_d_games.h"

namespace kavanti {
namespace {

GameScene period(const QString& heard, const QString& other)
{
    const auto path = [](const QString& name) { return "period/" + name + ".mp3"; };
    return {path(heard), {path(other)}};
}

} // namespace

/// Two skies a scene. Night never stands beside midnight, nor dawn beside morning: each wrong sky
/// is plainly another time of day.
GameDefinition periodsGame()
{
    return {
        .screen = "time",
        .lesson = "lesPer",
        .legend = 18,
        .answering = Marker{.tiles = 2},
        .grades = {.goodFrom = 3, .veryGoodFrom = 5},
        .scenes = {period("morning", "night"), period("afternoon", "midnight"),
                   period("evening", "morning"), period("night", "afternoon"),
                   period("midnight", "evening"), period("dawn", "afternoon")},
        .cells = {.prefix = "tm"},
        .face = TileFace::Picture,
        .instruction = "gamesd.periods",
        .title = "topic.periods",
        .backdrop = "dawn",
    };
}

} // namespace kavanti
