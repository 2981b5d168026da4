/*
 * Gives a section's own swipe spans or the usual ones: with 3 lesson pages, back on 1 to 4 and
 * next on 0 to 3.
 */
#include "lessons/lesson.h"

namespace kavanti {

Swipes Section::swipesOrUsual() const
{
    const int count = static_cast<int>(pages.size());
    return swipes.value_or(Swipes{.back = {1, count + 1}, .next = {0, count}});
}

} // namespace kavanti
