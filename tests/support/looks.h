#pragma once

#include "driver/driver.h"

#include <array>
#include <gtest/gtest.h>

namespace kavanti {

/// What may lie over a button without hiding it.
enum class Covers {
    Nothing,
    HintMarkers, ///< a hint marker ("hint…"), which does what the button under it does
};

/// What the inspection leaves to other tests.
struct LooksExempt {
    /// Buttons in these (by name) may stand off the visible area or under something else: a strip
    /// that scrolls, a drawer that slides in, a hint marker's passing cover.
    QStringList places = {};
    /// Whether buttons are checked at all, for a moment when a hint stands over them.
    bool buttons = true;
    Covers covers = Covers::Nothing;
};

/// Fails the test for whatever on the screen now shown a child would see as broken: a text cut
/// short, written in letters the font lacks or wrapped with a short word alone on its last line, a
/// picture that isn't there, a button that is too small, lies off the visible area or under
/// another, and a mark in a drawing (a place to tap, a close-up, a hint marker, a pointer arrow)
/// that a card in front hides or its picture's edge cuts.
void expectLooksRight(Driver& app, const LooksExempt& exempt = {});

/// Fails the test for a text on the screen now shown that wraps and leaves a short word alone on
/// its last line, as in "Play it for / me".
void expectNoWordAlone(Driver& app);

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

inline void PrintTo(const LooksCase& test, std::ostream* out)
{
    *out << test.language << " in " << test.window.width() << "×" << test.window.height();
}

inline std::string nameOfCase(const testing::TestParamInfo<LooksCase>& test)
{
    return test.param.language;
}

} // namespace kavanti
