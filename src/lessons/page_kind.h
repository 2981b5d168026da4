#pragma once

#include "course/course.h"
#include "sound/sound.h"
#include "stage/visit.h"

#include <functional>

namespace kavanti {

class Caption;
class Shell;

/// What a lesson page kind may do while its page is shown. Everything it adds through `visit()`
/// stands on this page alone, and every handler it arms ends when the page is left.
class PageHost {
public:
    /// Where a page kind draws; the caption and the arrows lie below it.
    static constexpr QRectF area{300, 130, 1320, 620};

    virtual ~PageHost() = default;

    virtual Visit& visit() = 0;
    virtual Shell& shell() = 0;
    /// The UI language, English while none is chosen.
    virtual Language language() const = 0;
    virtual Word word(const Sound& sound) const = 0;

    /// The Yoruba text of the page, under the picture.
    virtual Caption& caption() = 0;

    /// Starts a sound as every sound of the lesson starts; nothing follows its end.
    virtual void play(const Sound& sound) = 0;

    /// Called as each recording of the page's chain starts, with its place in the chain: on entry,
    /// on the repeat button, and as one recording follows another.
    virtual void onChainStep(std::function<void(int step)> action) = 0;

    /// A marker that shows a child where to tap, at `box` on lesson page 1. Once hidden it stays
    /// hidden while the lesson is shown. A marker without an action lets the tap through.
    /// Goes to the gift page of the section or part shown.
    virtual void finish() = 0;

    virtual void addHint(const QString& key, const QRectF& box, Action onTap = {}) = 0;
    virtual void hideHint(const QString& key) = 0;
};

/// What a lesson page shows and lets a child tap: it builds the page, on every entry.
using PageKind = std::function<void(PageHost&)>;

} // namespace kavanti
