#pragma once

#include "kit/button.h"
#include "kit/shell.h"

namespace kavanti {

/// Shares one legend, in the UI language, through the app's one sharing object. Every tap clicks;
/// without a UI language it shares nothing.
class ShareButton : public PillButton {
public:
    static constexpr QSizeF size{340, 130};

    ShareButton(Item& parent, Shell& shell, QPointF position, const QString& shareKey);

    /// Turns to the UI language, where there is one, and springs into view.
    void detLang();

private:
    Shell& shell_;
    Subscription spring_;
};

} // namespace kavanti
