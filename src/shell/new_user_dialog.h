#pragma once

#include "kit/button.h"
#include "kit/figure.h"
#include "kit/shell.h"

namespace kavanti {

/// Asks whether to forget the user (page 1), and says so when it has (page 2).
class NewUserDialog : public Clip {
public:
    NewUserDialog(Item& parent, Shell& shell);

    void open();

private:
    void showQuestion(Visit& visit);
    void showConfirmation(Visit& visit);
    void addMessage(Visit& visit, const QString& name, const QString& textId, Mood mood);
    void funcNewUserYes();
    void dismiss();
    void park();

    Shell& shell_;
};

} // namespace kavanti
