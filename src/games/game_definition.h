#pragma once

#include "games/scene.h"
#include "games/tile_face.h"
#include "sound/sound.h"

#include <vector>

namespace kavanti {

/// One question of a game. Tile a shows the word asked; the others show words that are plausible
/// and never also right.
struct GameScene {
    Sound question;
    std::vector<Sound> wrong;
};

/// The grade of a finished run, from no scene right to all of them.
enum class Grade { OhOh, NiceTry, Good, VeryGood, Excellent };

/// Where the middle grades begin. "Nice try" begins at 1, and only a perfect run is excellent.
struct Grades {
    int goodFrom = 0;
    int veryGoodFrom = 0;

    Grade of(int score, int perfect) const;
};

/// The points that a grade pays, on every run that earns it.
int awardOf(Grade grade);

/// How the results panel names the cell of a scene: by the scene's place in the table, or by the
/// file name of the word asked.
enum class CellName { Number, Word };

struct Cells {
    QString prefix = {};
    CellName name = CellName::Number;
    /// Names given one by one, in the order of the scenes, where a game's cells follow no rule.
    QStringList names = {};

    QString of(const GameScene& scene, int number) const;
};

/// All that sets one game apart. The legend's number leads to its completion key.
struct GameDefinition {
    QString screen;
    QString lesson;
    int legend = 0;
    Answering answering;
    Grades grades;
    std::vector<GameScene> scenes;
    Cells cells;
    /// What the tiles and the results panel show of each word.
    TileFace face = TileFace::Picture;
    /// The text that tells what to do, under the demonstration.
    QString instruction = "game.drag";
    QString title;
    QString backdrop = "riverside";

    int perfect() const { return static_cast<int>(scenes.size()); }
};

} // namespace kavanti
