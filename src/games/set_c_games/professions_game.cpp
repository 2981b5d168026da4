#include "games/drag_scene.h"
#include "games/set_c_games/definitions.h"

namespace kavanti {

// A trader never stands beside a business person, nor a soldier beside a police officer or a
// hunter, and the civil servant meets no one who might work for the state as well.
GameDefinition professionsGame()
{
    return {
        .screen = "pro",
        .lesson = "lesPro",
        .legend = 13,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 5, .veryGoodFrom = 10},
        .scenes =
            {
                {"trades/business.mp3", {"trades/doctor.mp3", "trades/farmer.mp3"}},
                {"trades/civil.mp3", {"trades/hunter.mp3", "trades/singer.mp3"}},
                {"trades/doctor.mp3", {"trades/driver.mp3", "trades/hunter.mp3"}},
                {"trades/driver.mp3", {"trades/teacher.mp3", "trades/singer.mp3"}},
                {"trades/farmer.mp3", {"trades/police.mp3", "trades/writer.mp3"}},
                {"trades/hunter.mp3", {"trades/doctor.mp3", "trades/teacher.mp3"}},
                {"trades/police.mp3", {"trades/farmer.mp3", "trades/singer.mp3"}},
                {"trades/singer.mp3", {"trades/driver.mp3", "trades/soldier.mp3"}},
                {"trades/soldier.mp3", {"trades/teacher.mp3", "trades/farmer.mp3"}},
                {"trades/teacher.mp3", {"trades/hunter.mp3", "trades/driver.mp3"}},
                {"trades/trader.mp3", {"trades/writer.mp3", "trades/police.mp3"}},
                {"trades/writer.mp3", {"trades/soldier.mp3", "trades/farmer.mp3"}},
            },
        .cells = {.prefix = "pro"},
        .title = "topic.work",
        .backdrop = "village",
    };
}

} // namespace kavanti
