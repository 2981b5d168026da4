/*
 * Declares three information screens that add nothing but a constructor to InfoScreen; the two
 * that open links also take a Links, which must outlive them.
 */
#pragma once

#include "platform/links.h"
#include "shell/info_screen.h"

namespace kavanti {

class AboutScreen : public InfoScreen {
public:
    AboutScreen(Item& parent, Shell& shell, Links& links);
};

class CreditsScreen : public InfoScreen {
public:
    CreditsScreen(Item& parent, Shell& shell);
};

class MoreAppsScreen : public InfoScreen {
public:
    MoreAppsScreen(Item& parent, Shell& shell, Links& links);
};

} // namespace kavanti
