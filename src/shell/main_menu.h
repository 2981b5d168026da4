#pragma once

#include "kit/screen.h"
#include "platform/platform.h"
#include "shell/bg_music.h"

namespace kavanti {

/// The hub to which every home button of the menus leads.
class MainMenu : public Screen {
public:
    MainMenu(Item& parent, Shell& shell, const Platform& platform, BgMusic& music);

private:
    struct SiblingApp;

    void addSections();
    void addMusicButton(BgMusic& music);
    void addSiblingApp(const SiblingApp& app, Links& links);
    void addParentsButton();
    void addNewUserButton();

    Subscription myTimer_;
    std::vector<Subscription> tweens_;
};

} // namespace kavanti
