#pragma once

#include "kit/screen.h"

namespace kavanti {

/// Stands on the screens that have no content yet: it offers only the way back.
class EmptyScreen : public Screen {
public:
    EmptyScreen(Item& parent, Shell& shell, const QString& backdrop, const QString& home)
        : Screen(parent, shell, backdrop)
    {
        leadTo(addHomeButton("btnHome"), home);
    }
};

} // namespace kavanti
