/*
 * Works out the tables of five number games from arithmetic alone: numberGames() asks for each
 * game by its number, numberGame() takes the ten numbers that belong to it, and askNumber() picks
 * two wrong answers for each.
 */
#include "course/numbers.h"
#include "games/drag_scene.h"
#include "games/families.h"
#include "games/game_screen.h"

namespace kavanti {
namespace {

constexpr int perGame = 10;

/// The two numbers that a child mistakes `number` for: its neighbour in the range, and its digits
/// turned round, or else the number two away.
GameScene askNumber(int number, int first, int last)
{
    // The last number of a range has no next one in it and takes the one before: in 1 to 10, 10
    // gets 9.
    const int neighbour = number < last ? number + 1 : number - 1;
    const int turned = (number % 10) * 10 + number / 10;
    // 12 gives 21, which may lie outside the game's own range. Single digits, round tens, doubles
    // such as 11, and results above 50, the highest number asked, fall through to the number two
    // away: 19 would give 91, so it gets 17.
    const bool turns = number > 10 && number % 10 != 0 && turned != number && turned <= 50;
    int other = turns ? turned : (number - 2 >= first ? number - 2 : number + 2);
    if (other == neighbour)
        other = number + 2 <= last ? number + 2 : number - 2;
    return {numberSound(number), {numberSound(neighbour), numberSound(other)}};
}

GameDefinition numberGame(int game)
{
    // Game 2 runs from 11 to 20.
    const int first = perGame * (game - 1) + 1;
    const int last = perGame * game;
    std::vector<GameScene> scenes;
    for (int number = first; number <= last; ++number)
        scenes.push_back(askNumber(number, first, last));
    return {
        .screen = "num" + QString::number(game),
        .lesson = "lesNum",
        .legend = game + 3,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 5, .veryGoodFrom = 8},
        .scenes = std::move(scenes),
        .cells = {.prefix = "num"},
        .face = TileFace::Numeral,
        .instruction = "game.drag.number",
        .title = "game.title.num" + QString::number(game),
    };
}

} // namespace

Activities numberGames()
{
    return gamesOf({numberGame(1), numberGame(2), numberGame(3), numberGame(4), numberGame(5)});
}

} // namespace kavanti
