/*
 * Supplies the animal game as one table of data, with no logic of its own. A row holds the sound
 * that is asked for, then the two wrong answers offered beside it. The same sound names serve in
 * both roles: each animal is asked for in one row and turns up as a wrong answer in at least one
 * other, so renaming a sound means changing it in several rows.
 */
#include "games/drag_scene.h"
#include "games/set_c_games/definitions.h"

namespace kavanti {

// No scene that asks for a bird offers another bird, and sheep and ram, monkey and gorilla never
// stand side by side.
GameDefinition animalsGame()
{
    // With Drag set to three tiles, a row needs exactly two wrong answers, neither of them the
    // animal asked for: the first row sets bird against cat and frog. The order of the rows
    // matters beyond this table, since the results panel lays out its cells in that order and
    // passes each row's number, from 1, when it names them. The grade thresholds, 11 and 21, stand
    // against 31 rows, so weigh them again when rows are added or taken out. Designated
    // initialisers must follow the order in which the fields are declared.
    return {
        .screen = "ani",
        .lesson = "lesAni",
        .legend = 12,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 11, .veryGoodFrom = 21},
        .scenes =
            {
                {"animals/bird.mp3", {"animals/cat.mp3", "animals/frog.mp3"}},
                {"animals/butterfly.mp3", {"animals/goat.mp3", "animals/snake.mp3"}},
                {"animals/camel.mp3", {"animals/rabbit.mp3", "animals/spider.mp3"}},
                {"animals/cat.mp3", {"animals/duck.mp3", "animals/elephant.mp3"}},
                {"animals/chicken.mp3", {"animals/dog.mp3", "animals/fish.mp3"}},
                {"animals/cow.mp3", {"animals/mosquito.mp3", "animals/tortoise.mp3"}},
                {"animals/dog.mp3", {"animals/turkey.mp3", "animals/frog.mp3"}},
                {"animals/duck.mp3", {"animals/horse.mp3", "animals/rat.mp3"}},
                {"animals/elephant.mp3", {"animals/fly.mp3", "animals/chicken.mp3"}},
                {"animals/fish.mp3", {"animals/lion.mp3", "animals/roach.mp3"}},
                {"animals/mosquito.mp3", {"animals/pig.mp3", "animals/sheep.mp3"}},
                {"animals/fly.mp3", {"animals/camel.mp3", "animals/monkey.mp3"}},
                {"animals/fox.mp3", {"animals/vulture.mp3", "animals/butterfly.mp3"}},
                {"animals/frog.mp3", {"animals/cow.mp3", "animals/gorilla.mp3"}},
                {"animals/goat.mp3", {"animals/bird.mp3", "animals/spider.mp3"}},
                {"animals/gorilla.mp3", {"animals/pig.mp3", "animals/duck.mp3"}},
                {"animals/horse.mp3", {"animals/rabbit.mp3", "animals/mosquito.mp3"}},
                {"animals/leopard.mp3", {"animals/turkey.mp3", "animals/snake.mp3"}},
                {"animals/lion.mp3", {"animals/fish.mp3", "animals/ram.mp3"}},
                {"animals/monkey.mp3", {"animals/chicken.mp3", "animals/tortoise.mp3"}},
                {"animals/pig.mp3", {"animals/butterfly.mp3", "animals/vulture.mp3"}},
                {"animals/rabbit.mp3", {"animals/elephant.mp3", "animals/roach.mp3"}},
                {"animals/ram.mp3", {"animals/dog.mp3", "animals/fly.mp3"}},
                {"animals/rat.mp3", {"animals/camel.mp3", "animals/bird.mp3"}},
                {"animals/roach.mp3", {"animals/cat.mp3", "animals/horse.mp3"}},
                {"animals/sheep.mp3", {"animals/lion.mp3", "animals/frog.mp3"}},
                {"animals/snake.mp3", {"animals/cow.mp3", "animals/duck.mp3"}},
                {"animals/spider.mp3", {"animals/leopard.mp3", "animals/goat.mp3"}},
                {"animals/tortoise.mp3", {"animals/rat.mp3", "animals/bird.mp3"}},
                {"animals/turkey.mp3", {"animals/elephant.mp3", "animals/fox.mp3"}},
                {"animals/vulture.mp3", {"animals/rabbit.mp3", "animals/pig.mp3"}},
            },
        .cells = {.prefix = "ani"},
        .title = "topic.animals",
        .backdrop = "fields",
    };
}

} // namespace kavanti
