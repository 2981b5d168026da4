#pragma once

#include "kit/button.h"

namespace kavanti {

/// The button that starts a run and opens each scene after it. Its first page is the Start look,
/// its second the Next look; nothing sends it back, so a restarted run goes on with Next.
class NextButton : public Clip {
public:
    static constexpr QSizeF size{400, 150};

    NextButton(Item& parent, const Course& course, QPointF position);

    void showNextLook() { gotoAndStop(2); }
};

} // namespace kavanti
