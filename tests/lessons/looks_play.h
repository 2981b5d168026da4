#pragma once

#include "lessons/lesson_play.h"
#include "support/looks.h"

namespace kavanti {

/// A child who goes through lessons while someone looks at every page for what would seem broken.
class LooksPlay : public LessonPlay, public testing::WithParamInterface<LooksCase> {
protected:
    /// Starts at the main menu, in the case's language and window.
    void startLooking() { startAtMenu(GetParam().language, GetParam().window); }

    void inspect(const LooksExempt& exempt = {}) { expectLooksRight(*app, exempt); }
};

} // namespace kavanti
