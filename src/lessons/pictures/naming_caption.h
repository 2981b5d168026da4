#pragma once

#include "course/course.h"
#include "kit/caption.h"
#include "sound/sound.h"
#include "stage/clip.h"

namespace kavanti {

/// A place in a picture that names itself: the label of its caption page and its recording.
struct Naming {
    QString label;
    Sound sound;
};

/// Names what was tapped, by the Yoruba of its recording and its meaning in the UI language.
/// Page 1 names nothing and asks for a tap; every other page is labelled by what it names.
class NamingCaption : public Clip {
public:
    static constexpr QRectF box{560, 836, 800, 170};

    /// Texts follow `language`, or stay in English without one.
    NamingCaption(Item& parent, const Course& course, std::optional<Language> language,
                  const Phrase& invitation, const std::vector<Naming>& namings);

    void name(const QString& label) { gotoAndStop(label); }
    void clear() { gotoAndStop(1); }

private:
    Caption& caption_;
    Item& invitation_;
};

} // namespace kavanti
