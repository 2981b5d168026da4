/*
 * Ends a page's stay by dropping its subscriptions first, then discarding those of its items that
 * still exist.
 */
#include "stage/visit.h"

#include "stage/stage.h"

namespace kavanti {

void Visit::after(Millis delay, Action action)
{
    keep(clip_.stage().clock().after(delay, std::move(action)));
}

void Visit::end()
{
    subscriptions_.clear();
    for (const QPointer<Item>& item : std::exchange(items_, {})) {
        if (item)
            item->discard();
    }
}

} // namespace kavanti
