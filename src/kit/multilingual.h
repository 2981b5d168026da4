#pragma once

#include "course/course.h"
#include "stage/clip.h"
#include "stage/label.h"

namespace kavanti {

/// A clip whose texts come in each UI language, on pages labelled with the language codes.
/// It has those pages once it has a text, and starts on the first, in English.
class Multilingual : public Clip {
public:
    explicit Multilingual(Item& parent, const QRectF& box = {}) : Clip(parent, box) {}

    /// A clip that is a single text.
    Multilingual(Item& parent, const QRectF& box, const TextStyle& style, const Phrase& phrase);

    /// Makes `label`, which lies somewhere inside this clip, follow the clip's page.
    void translate(Label& label, const Phrase& phrase);

private:
    std::vector<std::pair<Label*, Phrase>> texts_;
};

/// Puts every multilingual clip in `root` on the page of `language`; with none, leaves them.
void detLang(Item& root, std::optional<Language> language);

} // namespace kavanti
