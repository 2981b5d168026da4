#pragma once

#include "kit/screen.h"

namespace kavanti {

class Gallery;

/// The screen of the legends: the gallery with its title, the points total and the home button.
class GalleryScreen : public Screen {
public:
    GalleryScreen(Item& parent, Shell& shell);

private:
    void detGalLang(const Gallery& gallery);
};

} // namespace kavanti
