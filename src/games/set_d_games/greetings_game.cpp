#include "games/marker_scene.h"
#include "games/set_d_games/set_d_games.h"

namespace kavanti {
namespace {

GameScene greeting(int heard, std::initializer_list<int> others)
{
    const auto path = [](int number) {
        return QString("greetings/grt_%1.mp3").arg(number, 2, 10, QChar(u'0'));
    };
    std::vector<Sound> wrong;
    for (const int other : others)
        wrong.push_back(path(other));
    return {path(heard), wrong};
}

} // namespace

/// Each greeting stands beside two that are said at other moments, never beside another way of
/// saying the same thing.
GameDefinition greetingsGame()
{
    return {
        .screen = "grt",
        .lesson = "lesGrt",
        .legend = 19,
        .answering = Marker{.tiles = 3},
        .grades = {.goodFrom = 5, .veryGoodFrom = 8},
        .scenes = {greeting(1, {3, 10}), greeting(2, {1, 7}), greeting(3, {2, 5}),
                   greeting(4, {1, 6}), greeting(5, {10, 8}), greeting(6, {9, 2}),
                   greeting(7, {5, 4}), greeting(8, {7, 9}), greeting(9, {8, 3}),
                   greeting(10, {5, 6})},
        .cells = {.prefix = "grt"},
        .face = TileFace::Meaning,
        .instruction = "gamesd.greetings",
        .title = "topic.greetings",
        .backdrop = "compound",
    };
}

} // namespace kavanti
