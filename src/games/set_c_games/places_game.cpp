/*
 * Builds the places game as one table of data: twelve scenes answered by dragging, each pairing
 * the recording asked for with one wrong place. Each of the twelve places is asked once and serves
 * once as the wrong one.
 */
#include "games/drag_scene.h"
#include "games/set_c_games/definitions.h"

namespace kavanti {

// The other place is always of another kind: no church beside the mosque, no river beside the
// beach.
GameDefinition placesGame()
{
    // `tiles` counts the right tile too: 2 is the asked place plus the one wrong place in each
    // scene.
    return {
        .screen = "pla",
        .lesson = "lesPla",
        .legend = 14,
        .answering = Drag{.tiles = 2},
        .grades = {.goodFrom = 5, .veryGoodFrom = 10},
        .scenes =
            {
                {"places/company.mp3", {"places/farm.mp3"}},
                {"places/market.mp3", {"places/river.mp3"}},
                {"places/farm.mp3", {"places/school.mp3"}},
                {"places/mosque.mp3", {"places/beach.mp3"}},
                {"places/zoo.mp3", {"places/home.mp3"}},
                {"places/govt.mp3", {"places/hill.mp3"}},
                {"places/river.mp3", {"places/market.mp3"}},
                {"places/hill.mp3", {"places/church.mp3"}},
                {"places/school.mp3", {"places/zoo.mp3"}},
                {"places/church.mp3", {"places/company.mp3"}},
                {"places/home.mp3", {"places/govt.mp3"}},
                {"places/beach.mp3", {"places/mosque.mp3"}},
            },
        .cells = {.prefix = "pla"},
        .title = "topic.places",
        .backdrop = "village",
    };
}

} // namespace kavanti
