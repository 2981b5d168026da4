/*
 * Builds the months game as data for the marker scene, with one scene for each month of the year.
 * The table uses short month names, which a helper turns into recording paths.
 */
#include "games/marker_scene.h"
#include "games/set_d_games/set_d_games.h"

namespace kavanti {
namespace {

// The names have to match the recordings' file names: "jan" becomes "months/jan.mp3".
GameScene month(const QString& heard, const QStringList& others)
{
    const auto path = [](const QString& name) { return "months/" + name + ".mp3"; };
    std::vector<Sound> wrong;
    for (const QString& other : others)
        wrong.push_back(path(other));
    return {path(heard), wrong};
}

} // namespace

/// Each month stands beside its neighbour and two months further on, so that no place in the row
/// follows from the calendar.
GameDefinition monthsGame()
{
    // The wrong months lie 1, 4 and 8 months after the asked one, wrapping past December: nov gets
    // dec, mar and jul. So each month is right once and wrong in three scenes.
    return {
        .screen = "mon",
        .lesson = "lesMon",
        .legend = 17,
        .answering = Marker{.tiles = 4},
        .grades = {.goodFrom = 5, .veryGoodFrom = 10},
        .scenes = {month("jan", {"feb", "may", "sep"}), month("feb", {"mar", "jun", "oct"}),
                   month("mar", {"apr", "jul", "nov"}), month("apr", {"may", "aug", "dec"}),
                   month("may", {"jun", "sep", "jan"}), month("jun", {"jul", "oct", "feb"}),
                   month("jul", {"aug", "nov", "mar"}), month("aug", {"sep", "dec", "apr"}),
                   month("sep", {"oct", "jan", "may"}), month("oct", {"nov", "feb", "jun"}),
                   month("nov", {"dec", "mar", "jul"}), month("dec", {"jan", "apr", "aug"})},
        .cells = {.prefix = "", .name = CellName::Word},
        .face = TileFace::Meaning,
        .instruction = "gamesd.months",
        .title = "topic.months",
        .backdrop = "fields",
    };
}

} // namespace kavanti
