#include "games/set_c_games/definitions.h"

#include "games/tap_scene.h"
#include "kit/direction_figure.h"

namespace kavanti {
namespace {

/// The child of the directions lesson: a boy for a boy, else a girl.
Character childLike(Character player)
{
    return player == Character::Boy ? Character::Boy : Character::Girl;
}

/// A child stands somewhere by the table; once the right word is tapped, the child walks there
/// again to show it.
class DirectionQuestion : public TapQuestion {
public:
    DirectionQuestion(Item& parent, const QRectF& box, Direction direction, Character player)
        : TapQuestion(parent, box), direction_(direction),
          figure_(add<DirectionFigure>(boundingRect(), childLike(player)))
    {
        figure_.setObjectName("mcDirFigure");
        figure_.standAt(direction);
    }

    void answered() override { figure_.act(direction_); }

private:
    Direction direction_;
    DirectionFigure& figure_;
};

struct DirectionScene {
    Direction shown;
    GameScene words;
};

/// Scenes 6 to 8 ask for beside, top and bottom, whose recordings are numbered 8, 6 and 7. Beside
/// is also right or left of the table, so neither ever stands with it.
std::vector<DirectionScene> directionScenes()
{
    const auto word = [](int number) { return QString("directions/dir_0%1.mp3").arg(number); };
    return {
        {Direction::Front, {word(1), {word(6), word(4)}}},
        {Direction::Back, {word(2), {word(7), word(3)}}},
        {Direction::Right, {word(3), {word(1), word(6)}}},
        {Direction::Left, {word(4), {word(2), word(7)}}},
        {Direction::Middle, {word(5), {word(6), word(2)}}},
        {Direction::Beside, {word(8), {word(6), word(7)}}},
        {Direction::Top, {word(6), {word(5), word(1)}}},
        {Direction::Bottom, {word(7), {word(1), word(5)}}},
    };
}

/// The scene that the start page acts out: the child on top of the table, which reads as what it
/// is even when drawn small.
constexpr int demoScene = 7;

} // namespace

GameDefinition directionsGame()
{
    const std::vector<DirectionScene> table = directionScenes();
    std::vector<Direction> shown;
    std::vector<GameScene> scenes;
    for (const DirectionScene& row : table) {
        shown.push_back(row.shown);
        scenes.push_back(row.words);
    }
    return {
        .screen = "dir",
        .lesson = "lesDir",
        .legend = 15,
        .answering = Tap{.axis = Axis::Vertical,
                         .question = [shown](Item& scene, const QRectF& box,
                                             const SceneSetup& setup) -> TapQuestion& {
                             return scene.add<DirectionQuestion>(
                                 box, shown.at(static_cast<std::size_t>(setup.number - 1)),
                                 setup.player);
                         },
                         .demoScene = demoScene},
        .grades = {.goodFrom = 4, .veryGoodFrom = 6},
        .scenes = scenes,
        .cells = {.prefix = "dir"},
        .face = TileFace::Word,
        .instruction = "game.tap.direction",
        .title = "topic.directions",
        .backdrop = "village",
    };
}

} // namespace kavanti
