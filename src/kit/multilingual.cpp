/*
 * Pairs labels with phrases and gives the clip a page per language that rewrites them; detLang
 * turns those pages throughout a tree.
 */
#include "kit/multilingual.h"

namespace kavanti {

Multilingual::Multilingual(Item& parent, const QRectF& box, const TextStyle& style,
                           const Phrase& phrase)
    : Clip(parent, box)
{
    translate(add<Label>(boundingRect(), style), phrase);
}

void Multilingual::translate(Label& label, const Phrase& phrase)
{
    if (texts_.empty()) {
        for (const Language language : allLanguages) {
            // Reads texts_ when the page is visited, so labels added later follow too; each must
            // outlive those visits.
            addPage(codeOf(language), [this, language](Visit&) {
                for (const auto& [shown, text] : texts_)
                    shown->setText(text.in(language));
            });
        }
        gotoAndStop(1);
    }
    texts_.emplace_back(&label, phrase);
    // A label added while a page is open gets its text here, without a page turn.
    label.setText(phrase.in(languageOf(pageName()).value_or(Language::English)));
}

void detLang(Item& root, std::optional<Language> language)
{
    if (!language)
        return;
    for (Item* item : root.tree()) {
        if (auto* clip = dynamic_cast<Multilingual*>(item))
            clip->gotoAndStop(codeOf(*language));
    }
}

} // namespace kavanti
