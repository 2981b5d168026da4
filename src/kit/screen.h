#pragma once

#include "kit/button.h"
#include "kit/shell.h"
#include "stage/safe_area.h"

namespace kavanti {

/// What a screen draws while it stands, for the screens after it.
enum class DrawAhead {
    /// Every backdrop, once the screen has stood a moment, kept packed: for a screen from which a
    /// child can go anywhere, such as a menu, or back there.
    Backdrops,
    /// Nothing: for a screen seen on the way to the main menu, which leads to one screen only.
    Nothing,
};

/// What fills the stage: a menu, a lesson, a game. It is made anew on every entry.
class Screen : public Clip {
public:
    /// The gap between an edge of the screen and an arrow, or a button along the bottom.
    static constexpr double margin = 10;

    Screen(Item& parent, Shell& shell, const QString& backdrop,
           DrawAhead ahead = DrawAhead::Backdrops);

protected:
    Shell& shell() const { return shell_; }
    const SafeArea& safeArea() const;
    Phrase text(const QString& id) const { return shell_.course().text(id); }

    /// Where a button stands against the top or the bottom edge.
    double topRow() const { return safeArea().top + SafeArea::padding; }
    double bottomRow(double height) const { return safeArea().bottom - height - margin; }

    /// A tap on `item` plays the click sound and then does `action`.
    void onClick(Item& item, Action action);

    /// A tap on `item` plays the click sound and shows another screen.
    void leadTo(Item& item, const QString& label);

    /// In the top right corner of the safe area.
    RoundButton& addHomeButton(const QString& name, const QColor& ground = palette::indigo);

    /// Shows the points total, as it now stands, beside the home button.
    void addPoints(const QString& name);

private:
    Shell& shell_;
    Subscription drawAhead_;
};

} // namespace kavanti
