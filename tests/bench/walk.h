#pragma once

#include "bench/user.h"

#include <functional>

namespace kavanti {

/// A child who goes through every lesson, game and legend from the main menu, and back to it.
/// `each` is called after every tap with the tap's wait to the next page or screen drawn, in
/// milliseconds, or nothing where the tap led to no other page.
class Walk {
public:
    struct Depth {
        int lessonPages; ///< taps of the forward arrow in each lesson
        int gameScenes;  ///< scenes answered in each game
    };

    using Each = std::function<void(std::optional<double>)>;

    Walk(User& user, Depth depth, Each each) : user_(user), depth_(depth), each_(std::move(each)) {}

    void lessons();
    void games();
    void gallery();

private:
    void tap(const QString& name);
    void tapFirstOf(const QStringList& names);
    void wait(Millis time);
    bool waitFor(const QString& name);
    void backToMenu();

    User& user_;
    Depth depth_;
    Each each_;
};

} // namespace kavanti
