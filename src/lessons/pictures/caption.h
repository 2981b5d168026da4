#pragma once

#include "course/course.h"
#include "sound/sound.h"
#include "stage/clip.h"
#include "stage/label.h"

namespace kavanti {

/// A place in a picture that names itself: the label of its caption page and its recording.
struct Naming {
    QString label;
    Sound sound;
};

/// Names what was tapped: the Yoruba word, largest, and its meaning in the UI language under it.
/// Page 1 names nothing and asks for a tap; every other page is labelled by what it names.
class Caption : public Clip {
public:
    static constexpr QRectF box{560, 866, 800, 136};

    /// Texts follow `language`, or stay in English without one.
    Caption(Item& parent, const Course& course, std::optional<Language> language,
            const Phrase& invitation, const std::vector<Naming>& namings);

    void name(const QString& label) { gotoAndStop(label); }
    void clear() { gotoAndStop(1); }

private:
    void display(const QString& yoruba, const QString& meaning);

    Label& word_;
    Label& meaning_;
    Label& invitation_;
};

} // namespace kavanti
