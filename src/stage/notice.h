#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kavanti {

using Action = std::function<void()>;

/// Keeps a handler alive. Whoever calls the handler holds it weakly, so dropping or replacing the
/// subscription is all it takes to stop a timer, a tween or a listener, even from inside it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<const void> handler) : handler_(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void cancel() { handler_.reset(); }

private:
    std::shared_ptr<const void> handler_;
};

/// Something that happens, and those who asked to hear of it.
template <typename... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;

    Subscription subscribe(Handler handler)
    {
        std::erase_if(handlers_, [](const auto& weak) { return weak.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        handlers_.push_back(shared);
        return Subscription(shared);
    }

    void notify(Args... args) const
    {
        // A copy, because a handler may subscribe, or destroy this notice.
        for (const auto& weak : std::vector(handlers_)) {
            if (const auto handler = weak.lock())
                (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> handlers_;
};

} // namespace kavanti
