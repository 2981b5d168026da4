#include "games/set_d_games/marker_games.h"

namespace kavanti {

MarkerGameTable periodsGame()
{
    // Each wrong sky is plainly another time of day: night never stands against midnight, nor
    // dawn against morning.
    return {
        .screen = "time",
        .lesson = "lesPer",
        .legend = 18,
        .key = "D2_Complete",
        .instruction = "gamesd.periods",
        .progressStep = 116.7,
        .grades = {.goodFrom = 3, .veryGoodFrom = 5},
        .scenes =
            {
                {"period/morning.mp3", {"period/night.mp3"}, "tm1"},
                {"period/afternoon.mp3", {"period/midnight.mp3"}, "tm2"},
                {"period/evening.mp3", {"period/morning.mp3"}, "tm3"},
                {"period/night.mp3", {"period/afternoon.mp3"}, "tm4"},
                {"period/midnight.mp3", {"period/evening.mp3"}, "tm5"},
                {"period/dawn.mp3", {"period/afternoon.mp3"}, "tm6"},
            },
        .pictures =
            {
                {"period/dawn.mp3", "games-d/sky-dawn"},
                {"period/morning.mp3", "games-d/sky-morning"},
                {"period/afternoon.mp3", "games-d/sky-afternoon"},
                {"period/evening.mp3", "games-d/sky-evening"},
                {"period/night.mp3", "games-d/sky-night"},
                {"period/midnight.mp3", "games-d/sky-midnight"},
            },
    };
}

} // namespace kavanti
