#include "games/set_d_games/marker_games.h"

namespace kavanti {

MarkerGameTable greetingsGame()
{
    return {
        .screen = "grt",
        .lesson = "lesGrt",
        .legend = 19,
        .key = "D3_Complete",
        .instruction = "gamesd.greetings",
        .progressStep = 70,
        .grades = {.goodFrom = 5, .veryGoodFrom = 8},
        .scenes =
            {
                {"greetings/grt_01.mp3", {"greetings/grt_03.mp3", "greetings/grt_10.mp3"}, "grt1"},
                {"greetings/grt_02.mp3", {"greetings/grt_01.mp3", "greetings/grt_07.mp3"}, "grt2"},
                {"greetings/grt_03.mp3", {"greetings/grt_02.mp3", "greetings/grt_05.mp3"}, "grt3"},
                {"greetings/grt_04.mp3", {"greetings/grt_01.mp3", "greetings/grt_06.mp3"}, "grt4"},
                {"greetings/grt_05.mp3", {"greetings/grt_10.mp3", "greetings/grt_08.mp3"}, "grt5"},
                {"greetings/grt_06.mp3", {"greetings/grt_09.mp3", "greetings/grt_02.mp3"}, "grt6"},
                {"greetings/grt_07.mp3", {"greetings/grt_05.mp3", "greetings/grt_04.mp3"}, "grt7"},
                {"greetings/grt_08.mp3", {"greetings/grt_07.mp3", "greetings/grt_09.mp3"}, "grt8"},
                {"greetings/grt_09.mp3", {"greetings/grt_08.mp3", "greetings/grt_03.mp3"}, "grt9"},
                {"greetings/grt_10.mp3", {"greetings/grt_05.mp3", "greetings/grt_06.mp3"}, "grt10"},
            },
        .pictures = {},
    };
}

} // namespace kavanti
