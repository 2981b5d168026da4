/*
 * Turns a score into a grade, a grade into points, and a scene into the name of its results cell.
 */
#include "games/game_definition.h"

#include <QFileInfo>

namespace kavanti {

Grade Grades::of(int score, int perfect) const
{
    // Tested from the top down, so a full score is excellent even where veryGoodFrom equals it.
    if (score >= perfect)
        return Grade::Excellent;
    if (score >= veryGoodFrom)
        return Grade::VeryGood;
    if (score >= goodFrom)
        return Grade::Good;
    return score > 0 ? Grade::NiceTry : Grade::OhOh;
}

int awardOf(Grade grade)
{
    // In the order of Grade's enumerators, which serve as the index.
    constexpr std::array awards{0, 100, 200, 300, 1000};
    return awards.at(static_cast<std::size_t>(grade));
}

QString Cells::of(const GameScene& scene, int number) const
{
    // Scene numbers start at 1; one beyond the list yields an empty name.
    if (!names.isEmpty())
        return names.value(number - 1);
    if (name == CellName::Word)
        return prefix + QFileInfo(scene.question).completeBaseName();
    return prefix + QString::number(number);
}

} // namespace kavanti
