#pragma once

#include "kit/screen.h"

namespace kavanti {

/// The first screen: the drum beats, the title appears, and the app moves on by itself.
class Intro : public Screen {
public:
    Intro(Item& parent, Shell& shell);

private:
    void fadeIn(Item& item, Millis delay);

    std::vector<Subscription> tweens_;
};

/// The moment between the character screen and the main menu.
class RateBox : public Screen {
public:
    RateBox(Item& parent, Shell& shell);

private:
    Subscription tween_;
};

} // namespace kavanti
