/*
 * Holds the table of game legends and works out from stored progress which legends are open.
 * Completion climbs in three steps: the key of a game, the flag of its set, and the flag of the
 * whole course. A set or course flag is stored only when checkifGamesUnlock runs, so that must
 * follow the storing of a game's key.
 */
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
    // Built once, on the first call, and never changed, so spans and pointers into it stay valid
    // between calls.
    static const std::vector<Legend> legends{
        {1, "oduduwa", Set::A, "A0_Complete", "alp"},
        {2, "orangun", Set::A, "A1_Complete", "wd1"},
        {3, "olowu", Set::A, "A2_Complete", "wd2"},
        {4, "alaketu", Set::B, "B0a_Complete", "num1"},
        {5, "onisabe", Set::B, "B0b_Complete", "num2"},
        {6, "onipopo", Set::B, "B0c_Complete", "num3"},
        {7, "olofin", Set::B, "B0d_Complete", "num4"},
        {8, "oranmiyan", Set::B, "B0e_Complete", "num5"},
        {9, "moremi", Set::B, "B1_Complete", "bp"},
        {10, "eweka", Set::B, "B2_Complete", "item"},
        {11, "ajaka", Set::C, "C0_Complete", "fam"},
        {12, "sango", Set::C, "C1_Complete", "ani"},
        {13, "lisabi", Set::C, "C2_Complete", "pro"},
        {14, "oya", Set::C, "C3_Complete", "pla"},
        {15, "oba", Set::C, "C4_Complete", "dir"},
        {16, "osun", Set::D, "D0_Complete", "day"},
        {17, "lagelu", Set::D, "D1_Complete", "mon"},
        {18, "oluyole", Set::D, "D2_Complete", "time"},
        {19, "eyo", Set::D, "D3_Complete", "grt"},
    };
    return legends;
}

const Legend* gameLegend(int number)
{
    const auto legends = gameLegends();
    const auto found = std::ranges::find(legends, number, &Legend::number);
    return found == legends.end() ? nullptr : &*found;
}

bool isUnlocked(int legend, const Progress& progress)
{
    const Legend* found = gameLegend(legend);
    // Legends 20 and 21 have no row and so depend on the flag of the whole course. Any other
    // number without a row is treated the same way.
    return progress.has(found ? found->completionKey : allComplete);
}

QString shareKeyOf(int legend)
{
    return QString("btnShrGal%1").arg(legend);
}

QString shareKeyOf(Character character)
{
    // The keys run boy, girl, dad, mom.
    constexpr std::array suffixes{"a", "b", "d", "c"};
    // The enumerator's value picks the suffix, so reordering Character would change the keys.
    // Value 2 gives "btnShrGal20d" and value 3 gives "btnShrGal20c"; a value past 3 makes at()
    // throw.
    return shareKeyOf(userLegend) + suffixes.at(static_cast<std::size_t>(character));
}

void checkifGamesUnlock(Progress& progress)
{
    for (const Set set : allSets) {
        const auto done = [&](const Legend& legend) {
            // A legend of another set counts as done, so the test turns only on the games of this
            // set.
            return legend.set != set || progress.has(legend.completionKey);
        };
        if (std::ranges::all_of(gameLegends(), done))
            progress.complete(flagOf(set));
    }
    // This comes last because it reads the set flags that the loop may just have stored.
    checkCompAllSets(progress);
}

} // namespace kavanti
