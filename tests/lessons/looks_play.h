#pragma once

#include "lessons/lesson_play.h"
#include "support/looks.h"

namespace kavanti {

/// A language, and the window it is seen in.
struct LooksCase {
    const char* language;
    QSize window;
};

/// Each language on another shape of screen: 16:9, 4:3 and 21:9.
inline const std::array<LooksCase, 3> looksCases{{
    {"en", QSize(1280, 720)},
    {"po", QSize(1024, 768)},
    {"sp", QSize(1680, 720)},
}};

inline std::string nameOfCase(const testing::TestParamInfo<LooksCase>& test)
{
    return test.param.language;
}

/// A child who goes through lessons while someone looks at every page for what would seem broken.
class LooksPlay : public LessonPlay, public testing::WithParamInterface<LooksCase> {
protected:
    /// Starts at the main menu, in the case's language and window.
    void startLooking() { startAtMenu(GetParam().language, GetParam().window); }

    void inspect(const LooksExempt& exempt = {}) { expectLooksRight(*app, exempt); }
};

} // namespace kavanti
