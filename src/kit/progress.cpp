/*
 * Reads and writes the user record, flushing after each registration, award or completion, and
 * holds the points total as text in memory.
 */
#include "kit/progress.h"

#include <QLocale>
#include <cmath>

namespace kavanti {

Character Progress::character() const
{
    for (const Character character : allCharacters) {
        if (user_.read("charType") == codeOf(character))
            return character;
    }
    return Character::Dad;
}

void Progress::registerUser(const QString& name, Character character)
{
    user_.write("username", name);
    user_.write("charType", codeOf(character));
    user_.flush();
}

void Progress::loadPoints()
{
    txtPoints_ = user_.read("userPoints").value_or(txtPoints_);
}

// Adds to the total in memory, so loadPoints comes first: with 40 stored but not loaded, award(10)
// would store 10.
void Progress::award(int points)
{
    const double held = txtPoints_.toDouble();
    // Empty or unreadable text parses as 0, and an infinite or NaN total counts as 0 too.
    const double total = (std::isfinite(held) ? held : 0) + points;
    txtPoints_ = QString::number(total, 'f', QLocale::FloatingPointShortest);
    user_.write("userPoints", txtPoints_);
    user_.flush();
}

void Progress::complete(const QString& key)
{
    user_.write(key, "true");
    user_.flush();
}

void Progress::reset()
{
    user_.clear();
    txtPoints_.clear();
}

} // namespace kavanti
