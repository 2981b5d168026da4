/*
 * Defines the letter listening game as data and hands it over as a list of one activity.
 */
#include "games/drag_scene.h"
#include "games/families.h"
#include "games/game_screen.h"

namespace kavanti {
namespace {

// Turns bare letter names into sound paths: letter("b", "d", "p") asks for "letter/b.mp3" and sets
// it against "letter/d.mp3" and "letter/p.mp3".
GameScene letter(const QString& heard, const QString& first, const QString& second)
{
    const auto path = [](const QString& name) { return "letter/" + name + ".mp3"; };
    return {path(heard), {path(first), path(second)}};
}

/// Each letter against two that sound or look like it.
GameDefinition alphabetGame()
{
    // The three tiles are the letter heard and the two others, so a scene must give exactly two
    // others and neither may be the letter itself. Legend 1 in the legend table names the screen
    // "alp" in return, so the two must be changed together.
    return {
        .screen = "alp",
        .lesson = "lesAlp",
        .legend = 1,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 11, .veryGoodFrom = 21},
        .scenes = {letter("a", "e", "o"),  letter("b", "d", "p"),  letter("d", "b", "t"),
                   letter("e", "e2", "i"), letter("e2", "e", "a"), letter("f", "w", "h"),
                   letter("g", "gb", "k"), letter("gb", "g", "b"), letter("h", "f", "n"),
                   letter("i", "e", "u"),  letter("j", "y", "g"),  letter("k", "g", "t"),
                   letter("l", "r", "n"),  letter("m", "n", "w"),  letter("n", "m", "l"),
                   letter("o", "o2", "u"), letter("o2", "o", "a"), letter("p", "b", "k"),
                   letter("r", "l", "d"),  letter("s", "s2", "f"), letter("s2", "s", "j"),
                   letter("t", "d", "k"),  letter("u", "o", "i"),  letter("w", "m", "f"),
                   letter("y", "j", "i")},
        .cells = {.prefix = "alp", .name = CellName::Word},
        .face = TileFace::Letter,
        .instruction = "game.drag.letter",
        .title = "topic.alphabet",
    };
}

} // namespace

Activities alphabetGames()
{
    return gamesOf({alphabetGame()});
}

} // namespace kavanti
