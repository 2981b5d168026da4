#include "games/set_d_games/marker_games.h"

namespace kavanti {

MarkerGameTable monthsGame()
{
    return {
        .screen = "mon",
        .lesson = "lesMon",
        .legend = 17,
        .key = "D1_Complete",
        .instruction = "gamesd.months",
        .progressStep = 58.5,
        .grades = {.goodFrom = 5, .veryGoodFrom = 10},
        .scenes =
            {
                {"months/jan.mp3", {"months/feb.mp3", "months/may.mp3", "months/sep.mp3"}, "jan"},
                {"months/feb.mp3", {"months/mar.mp3", "months/jun.mp3", "months/oct.mp3"}, "feb"},
                {"months/mar.mp3", {"months/apr.mp3", "months/jul.mp3", "months/nov.mp3"}, "mar"},
                {"months/apr.mp3", {"months/may.mp3", "months/aug.mp3", "months/dec.mp3"}, "apr"},
                {"months/may.mp3", {"months/jun.mp3", "months/sep.mp3", "months/jan.mp3"}, "may"},
                {"months/jun.mp3", {"months/jul.mp3", "months/oct.mp3", "months/feb.mp3"}, "jun"},
                {"months/jul.mp3", {"months/aug.mp3", "months/nov.mp3", "months/mar.mp3"}, "jul"},
                {"months/aug.mp3", {"months/sep.mp3", "months/dec.mp3", "months/apr.mp3"}, "aug"},
                {"months/sep.mp3", {"months/oct.mp3", "months/jan.mp3", "months/may.mp3"}, "sep"},
                {"months/oct.mp3", {"months/nov.mp3", "months/feb.mp3", "months/jun.mp3"}, "oct"},
                {"months/nov.mp3", {"months/dec.mp3", "months/mar.mp3", "months/jul.mp3"}, "nov"},
                {"months/dec.mp3", {"months/jan.mp3", "months/apr.mp3", "months/aug.mp3"}, "dec"},
            },
        .pictures = {},
    };
}

} // namespace kavanti
