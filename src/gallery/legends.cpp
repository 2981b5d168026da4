#include "gallery/legends.h"

namespace kavanti {
namespace {

constexpr std::array allSets{Set::A, Set::B, Set::C, Set::D};
const QString allComplete = "setAllComplete";

QString flagOf(Set set)
{
    return QString("set%1Complete").arg(letterOf(set));
}

void checkCompAllSets(Progress& progress)
{
    if (std::ranges::all_of(allSets, [&](Set set) { return progress.has(flagOf(set)); }))
        progress.complete(allComplete);
}

} // namespace

std::span<const Legend> gameLegends()
{
    static const std::vector<Legend> legends{
        {1, Set::A, "A0_Complete"},  // alphabet
        {2, Set::A, "A1_Complete"},  // words 1
        {3, Set::A, "A2_Complete"},  // words 2
        {4, Set::B, "B0a_Complete"}, // numbers 1 to 10
        {5, Set::B, "B0b_Complete"}, // 11 to 20
        {6, Set::B, "B0c_Complete"}, // 21 to 30
        {7, Set::B, "B0d_Complete"}, // 31 to 40
        {8, Set::B, "B0e_Complete"}, // 41 to 50
        {9, Set::B, "B1_Complete"},  // body parts
        {10, Set::B, "B2_Complete"}, // household objects
        {11, Set::C, "C0_Complete"}, // family
        {12, Set::C, "C1_Complete"}, // animals
        {13, Set::C, "C2_Complete"}, // professions
        {14, Set::C, "C3_Complete"}, // places
        {15, Set::C, "C4_Complete"}, // directions
        {16, Set::D, "D0_Complete"}, // days
        {17, Set::D, "D1_Complete"}, // months
        {18, Set::D, "D2_Complete"}, // periods of the day
        {19, Set::D, "D3_Complete"}, // greetings
    };
    return legends;
}

bool isUnlocked(int legend, const Progress& progress)
{
    const auto legends = gameLegends();
    const auto found = std::ranges::find(legends, legend, &Legend::number);
    return progress.has(found == legends.end() ? allComplete : found->completionKey);
}

void checkifGamesUnlock(Progress& progress)
{
    for (const Set set : allSets) {
        const auto done = [&](const Legend& legend) {
            return legend.set != set || progress.has(legend.completionKey);
        };
        if (std::ranges::all_of(gameLegends(), done))
            progress.complete(flagOf(set));
    }
    checkCompAllSets(progress);
}

} // namespace kavanti
