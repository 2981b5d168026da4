#pragma once

#include "stage/clock.h"
#include "stage/item.h"

#include <QPointer>

namespace kavanti {

/// One stay of a clip on a page. It owns the page's timers, its end notices and the objects that
/// stand on that page alone; leaving the page ends them all.
class Visit {
public:
    explicit Visit(Item& clip) : clip_(clip) {}

    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        return addNamed<T>(QString(), std::forward<Args>(args)...);
    }

    template <typename T, typename... Args>
    T& addNamed(const QString& name, Args&&... args)
    {
        T& item = clip_.addNamed<T>(name, std::forward<Args>(args)...);
        items_.emplace_back(&item);
        return item;
    }

    void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    void after(Millis delay, Action action);

    void end();

private:
    Item& clip_;
    std::vector<QPointer<Item>> items_;
    std::vector<Subscription> subscriptions_;
};

} // namespace kavanti
