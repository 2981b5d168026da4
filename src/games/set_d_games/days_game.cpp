/*
 * Builds the days game as data for the marker scene, with one scene for each day of the week. The
 * table names bare days, and a helper turns them into recording paths.
 */
#include "games/marker_scene.h"
#include "games/set_d_games/set_d_games.h"

namespace kavanti {
namespace {

// Takes names without folder or ending: "monday" becomes "weeks/monday.mp3".
GameScene day(const QString& heard, const QStringList& others)
{
    const auto path = [](const QString& name) { return "weeks/" + name + ".mp3"; };
    std::vector<Sound> wrong;
    for (const QString& other : others)
        wrong.push_back(path(other));
    return {path(heard), wrong};
}

} // namespace

/// From Monday to Sunday; each day stands beside the next and two days further on.
GameDefinition daysGame()
{
    // The wrong days lie 1, 3 and 5 days after the asked one, wrapping past Sunday: friday gets
    // saturday, monday and wednesday. With the asked day they fill the 4 tiles.
    return {
        .screen = "day",
        .lesson = "lesDay",
        .legend = 16,
        .answering = Marker{.tiles = 4},
        .grades = {.goodFrom = 3, .veryGoodFrom = 5},
        .scenes = {day("monday", {"tuesday", "thursday", "saturday"}),
                   day("tuesday", {"wednesday", "friday", "sunday"}),
                   day("wednesday", {"thursday", "saturday", "monday"}),
                   day("thursday", {"friday", "sunday", "tuesday"}),
                   day("friday", {"saturday", "monday", "wednesday"}),
                   day("saturday", {"sunday", "tuesday", "thursday"}),
                   day("sunday", {"monday", "wednesday", "friday"})},
        .cells = {.prefix = "", .name = CellName::Word},
        .face = TileFace::Meaning,
        .instruction = "gamesd.days",
        .title = "topic.days",
        .backdrop = "village",
    };
}

} // namespace kavanti
