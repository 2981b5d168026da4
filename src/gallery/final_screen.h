#pragma once

#include "kit/screen.h"

namespace kavanti {

/// The last reward: the user's own character, cheered on by a crowd that never tires, under the
/// legends they have won. Its only way out is the home button.
class FinalScreen : public Screen {
public:
    FinalScreen(Item& parent, Shell& shell);

private:
    void addCharacterPage(int page, Character character);
    void funcHomeFinal();

    RoundButton& btnHomeFinal_;
    Channel endChannel_;
};

} // namespace kavanti
