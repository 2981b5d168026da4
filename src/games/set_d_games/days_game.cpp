#include "games/set_d_games/marker_games.h"

namespace kavanti {

MarkerGameTable daysGame()
{
    return {
        .screen = "day",
        .lesson = "lesDay",
        .legend = 16,
        .key = "D0_Complete",
        .instruction = "gamesd.days",
        .progressStep = 100,
        .grades = {.goodFrom = 3, .veryGoodFrom = 5},
        .scenes =
            {
                {"weeks/monday.mp3",
                 {"weeks/tuesday.mp3", "weeks/thursday.mp3", "weeks/saturday.mp3"},
                 "mon"},
                {"weeks/tuesday.mp3",
                 {"weeks/wednesday.mp3", "weeks/friday.mp3", "weeks/sunday.mp3"},
                 "tue"},
                {"weeks/wednesday.mp3",
                 {"weeks/thursday.mp3", "weeks/saturday.mp3", "weeks/monday.mp3"},
                 "wed"},
                {"weeks/thursday.mp3",
                 {"weeks/friday.mp3", "weeks/sunday.mp3", "weeks/tuesday.mp3"},
                 "thu"},
                {"weeks/friday.mp3",
                 {"weeks/saturday.mp3", "weeks/monday.mp3", "weeks/wednesday.mp3"},
                 "fri"},
                {"weeks/saturday.mp3",
                 {"weeks/sunday.mp3", "weeks/tuesday.mp3", "weeks/thursday.mp3"},
                 "sat"},
                {"weeks/sunday.mp3",
                 {"weeks/monday.mp3", "weeks/wednesday.mp3", "weeks/friday.mp3"},
                 "sun"},
            },
        .pictures = {},
    };
}

} // namespace kavanti
