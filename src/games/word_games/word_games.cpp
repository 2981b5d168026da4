/*
 * Defines two listening games as plain tables of data and hands both to gamesOf(), which returns
 * them as makers keyed by screen label. Each scene is three words turned into sound paths, the one
 * heard and two others, matching the three tiles that both games ask for. The two tables share
 * their lesson, cell prefix and grades, and differ in screen label, legend, title and words.
 */
#include "games/drag_scene.h"
#include "games/families.h"
#include "games/game_screen.h"

namespace kavanti {
namespace {

// The word heard comes first: word("bell", "pen", "broom") gives "objects/bell.mp3", then
// "objects/pen.mp3" and "objects/broom.mp3" as the pair beside it.
GameScene word(const QString& heard, const QString& first, const QString& second)
{
    const auto path = [](const QString& name) { return "objects/" + name + ".mp3"; };
    return {path(heard), {path(first), path(second)}};
}

/// Things of home and market. "Food" never stands beside a food, so that no wrong tile is right.
GameDefinition wordGameOne()
{
    // Twenty scenes, each with a different word heard, so 10 is half of them and 16 four fifths.
    // Fruits, peanuts, food and yam are heard but never stand as a wrong tile, which keeps "food"
    // apart from the others.
    return {
        .screen = "wd1",
        .lesson = "lesTon",
        .legend = 2,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 10, .veryGoodFrom = 16},
        .scenes = {word("bell", "pen", "broom"),       word("fruits", "book", "cap"),
                   word("peanuts", "earring", "bell"), word("cap", "trouser", "crown"),
                   word("pen", "whip", "broom"),       word("broom", "whip", "pen"),
                   word("house", "bicycle", "tree"),   word("bicycle", "house", "money"),
                   word("food", "bell", "slippers"),   word("writingboard", "book", "money"),
                   word("slippers", "trouser", "cap"), word("trouser", "slippers", "earring"),
                   word("yam", "leaf", "broom"),       word("book", "writingboard", "pen"),
                   word("earring", "crown", "bell"),   word("crown", "cap", "earring"),
                   word("leaf", "tree", "money"),      word("whip", "broom", "pen"),
                   word("tree", "leaf", "house"),      word("money", "book", "bicycle")},
        .cells = {.prefix = "wd"},
        .title = "topic.words-1",
    };
}

/// Things to hear, hold and wear. A thing that holds water never stands beside water.
GameDefinition wordGameTwo()
{
    // Water is heard once, beside star and flower, and is never a wrong tile. Calabash and bottle
    // may therefore stand together, but not with it.
    return {
        .screen = "wd2",
        .lesson = "lesTon",
        .legend = 3,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 10, .veryGoodFrom = 16},
        .scenes = {word("aeroplane", "star", "feather"), word("flower", "feather", "orange"),
                   word("flute", "trumpet", "key"),      word("drum", "calabash", "trumpet"),
                   word("calabash", "drum", "bottle"),   word("trumpet", "flute", "drum"),
                   word("door", "mirror", "hole"),       word("water", "star", "flower"),
                   word("wood", "door", "cushion"),      word("meat", "orange", "feather"),
                   word("orange", "banana", "flower"),   word("cushion", "headtie", "mirror"),
                   word("star", "aeroplane", "flower"),  word("feather", "flower", "key"),
                   word("banana", "orange", "meat"),     word("headtie", "cushion", "flower"),
                   word("key", "door", "mirror"),        word("mirror", "door", "bottle"),
                   word("bottle", "calabash", "key"),    word("hole", "door", "wood")},
        .cells = {.prefix = "wd"},
        .title = "topic.words-2",
    };
}

} // namespace

Activities wordGames()
{
    // Activities is a map, so the two screen labels must differ.
    return gamesOf({wordGameOne(), wordGameTwo()});
}

} // namespace kavanti
