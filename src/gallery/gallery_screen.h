#pragma once

#include "kit/screen.h"

namespace kavanti {

/// The frame around the legends: title, points total and home button.
class GalleryScreen : public Screen {
public:
    GalleryScreen(Item& parent, Shell& shell);
};

} // namespace kavanti
