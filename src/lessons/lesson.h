#pragma once

#include "kit/palette.h"
#include "lessons/page_kind.h"
#include "sound/sound.h"
#include "stage/clock.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace kavanti {

/// The recording that greets a section on some intro pages and sounds with the jingle on gift
/// pages.
inline const Sound defaultRecording = "alphabet/default.mp3";

/// How a section's intro page behaves.
enum class IntroKind {
    Waits,  ///< a hint and a start button; it stays until the child goes on
    Passes, ///< seen only for a moment on the way to the first lesson page
};

/// Some of a section's pages, by their place in it: 0 is the intro page, 1 to N the lesson pages
/// and N + 1 the gift page.
struct Span {
    int first = 0;
    int last = -1;

    bool holds(int place) const { return first <= place && place <= last; }
};

/// Where each way of swiping acts. The backward swipe goes one page back, the forward one on.
struct Swipes {
    Span back{};
    Span next{};
};

/// Where the gift page's restart button leads.
enum class Restart { ToIntroPage, ToFirstPage };

/// What the first lesson page's back arrow does.
enum class FirstBack { ToIntroPage, Absent };

struct LessonPage {
    /// Played in a row on entry and on the repeat button; the end of the last lets auto-play go on.
    QStringList chain{};
    /// What the page shows and lets a child tap.
    PageKind kind{};
    /// From the end of the chain to the next page, in auto-play.
    Millis delay = 1000ms;
    /// A second repeat button, beside the picture.
    bool secondRepeat = false;
};

struct Section {
    /// Labels the section's pages: "do", then "do1" …, numbered from `at`.
    QString name{};
    int at = 0;
    QString textId{};  ///< its title, on its choice and its intro page
    QString picture{}; ///< on its choice
    Sound recording = defaultRecording;
    IntroKind intro = IntroKind::Waits;
    QString hintId{}; ///< what a waiting intro page tells the child to do
    std::vector<LessonPage> pages{};
    QString gift{};
    /// Started together, in this order; the last is the one that a later sound may cut.
    std::vector<Sound> giftSounds{builtin::gameEnd2, defaultRecording};
    /// The game's screen label; a section without one has no play button.
    std::optional<QString> game{};
    /// Empty spans take the usual ones: back from lesson page 1 to the gift page, and on from the
    /// intro page to the last lesson page.
    std::optional<Swipes> swipes{};
    FirstBack firstBack = FirstBack::ToIntroPage;
    Restart restart = Restart::ToIntroPage;

    int lastPage() const { return at + static_cast<int>(pages.size()) + 1; }
    Swipes swipesOrUsual() const;
};

/// A part of a lesson that is no section, such as a rhyme that plays by itself: the intro offers
/// it by a choice of its own, and it builds itself on one page. It ends on a gift page of its own.
struct OwnPart {
    QString label{}; ///< its page; its gift page adds "_gift"
    int at = 0;
    QString choice{}; ///< the name of its choice on the intro
    QString textId{};
    QString picture{};
    /// Builds the part; `PageHost::finish` then leads to its gift page.
    PageKind kind{};
    std::vector<Sound> giftSounds{builtin::gameEnd2};
    std::optional<QString> game{};
};

/// One paged lesson: a short table of data, and the page kinds that it hosts.
struct LessonDefinition {
    Set set = Set::A;
    QString backdrop{};
    QString textId{}; ///< its title
    Sound title{};    ///< the recording of its title
    /// The home button's name as the note of the last lesson left keeps it.
    QString homeNote{};
    std::vector<Section> sections{};
    std::vector<OwnPart> ownParts{};
};

} // namespace kavanti
