/*
 * Declares the screen that keeps the chosen character, the figures' home positions and a running
 * connection check between the user's taps.
 */
#pragma once

#include "kit/figure.h"
#include "kit/screen.h"
#include "shell/registration.h"
#include "shell/registration_form.h"

namespace kavanti {

/// The user picks a character, and then registers or declines.
class CharacterScreen : public Screen {
public:
    CharacterScreen(Item& parent, Shell& shell, Registration& registration);

private:
    struct Choice {
        Character character;
        Figure* figure;
        // Where the figure stood before any choice; funcCancelSelection() returns it there.
        QPointF home;
    };

    void addChoice(Character character, const QString& name, double x);
    void funcUser(Character character);
    void funcCancelSelection();
    void funcRegYes();
    void funcRegNo();
    void funcStatMonitorReg(const Registration::Details& details, bool available);
    void warn(Clip& highlight);

    Registration& registration_;
    Multilingual& prompt_;
    RegistrationForm& form_;
    std::vector<Choice> choices_;
    // The starting value is never submitted: the form stays hidden until funcUser() has set this.
    Character chosen_ = Character::Dad;
    Subscription probe_;
};

} // namespace kavanti
