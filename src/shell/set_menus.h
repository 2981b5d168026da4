#pragma once

#include "kit/screen.h"
#include "shell/catalogue.h"

namespace kavanti {

/// A menu with one row of tiles for each set.
class SetMenu : public Screen {
protected:
    using Screen::Screen;

    void addTitle(const QString& name, const QString& textId);

    /// The tiles are named by `prefix`, their set and their place in it, such as "mnLesC2".
    void addRows(const std::vector<MenuRow>& rows, const QString& prefix, double tileWidth);
};

class LessonMenu : public SetMenu {
public:
    LessonMenu(Item& parent, Shell& shell);

private:
    void addUser();
};

class GameMenu : public SetMenu {
public:
    GameMenu(Item& parent, Shell& shell);
};

} // namespace kavanti
