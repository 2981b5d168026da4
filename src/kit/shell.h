#pragma once

#include "course/course.h"
#include "kit/legend_sharing.h"
#include "kit/progress.h"
#include "sound/mixer.h"

#include <map>
#include <random>

namespace kavanti {

/// The labels of the shell's own screens. Lessons and games carry theirs in their tables.
namespace screen {

inline const QString intro = "intro";
inline const QString language = "lang";
inline const QString character = "char";
inline const QString rateBox = "ratebox";
inline const QString menu = "menu";
inline const QString lessonMenu = "lessonmenu";
inline const QString gameMenu = "gamemenu";
inline const QString gallery = "gallery";
inline const QString help = "help";
inline const QString about = "about";
inline const QString credits = "credits";
inline const QString moreApps = "moreapps";
inline const QString finale = "final";

} // namespace screen

/// What one screen leaves for a later one. Nothing clears them.
struct Notes {
    QString txtGalBtn;  ///< the gift button that last led to the gallery
    QString txtHomeBtn; ///< the home button by which a lesson was last left
    /// By completion key: the text that a perfect run stored under it.
    std::map<QString, QString> txtChk;
};

/// All that a screen may ask of the app around it.
class Shell {
public:
    virtual ~Shell() = default;

    /// Ends the present screen, whose objects last until the current event is over.
    virtual void showScreen(const QString& label) = 0;

    virtual void playClickMn() = 0;

    /// Nothing until a language has been chosen.
    virtual std::optional<Language> lingo() const = 0;

    virtual const Course& course() const = 0;
    virtual Mixer& mixer() = 0;
    virtual Progress& progress() = 0;
    virtual Notes& notes() = 0;
    virtual std::mt19937& random() = 0;

    /// The one sharing object, for the legends' share buttons; none where nothing is to be shared.
    virtual LegendSharing* nuShare() { return nullptr; }

    /// The app has gone to the background.
    Notice<> deactivated;
};

} // namespace kavanti
