/*
 * Builds a caption as a clip of pages over one indigo card that stays in place throughout. Page 1
 * shows the invitation; after it comes one page for each distinct label, and entering a page only
 * rewrites or toggles the three texts. Words and language are settled at construction, so another
 * language needs a new caption.
 */
#include "lessons/pictures/caption.h"

#include "kit/card.h"

namespace kavanti {
namespace {

constexpr int wordSize = 64;
constexpr int meaningSize = 40;

} // namespace

Caption::Caption(Item& parent, const Course& course, std::optional<Language> language,
                 const Phrase& invitation, const std::vector<Naming>& namings)
    : Clip(parent, box), word_([this]() -> Label& {
          // The card's face is a local of this lambda, so the next two labels reach it as the
          // parent of `word_`, which must therefore be initialised first.
          Item& face = add<Card>(boundingRect(), CardStyle{.face = palette::indigo,
                                                           .lip = palette::indigo.darker(170),
                                                           .radius = 36})
                           .face();
          return face.add<Label>(QRectF(20, 4, box.width() - 40, 76),
                                 TextStyle{.size = wordSize, .colour = palette::white});
      }()),
      meaning_(word_.parent()->add<Label>(QRectF(20, 76, box.width() - 40, 50),
                                          TextStyle{.size = meaningSize, .colour = palette::gold})),
      invitation_(word_.parent()->add<Label>(QRectF(20, 10, box.width() - 40, 108),
                                             TextStyle{.size = 46, .colour = palette::white}))
{
    const Language shown = language.value_or(Language::English);
    addPage({}, [this, text = invitation.in(shown)](Visit&) {
        display({}, {});
        // `display` has just hidden the invitation, so showing it has to come after.
        invitation_.setText(text);
        invitation_.show();
    });
    QHash<QString, bool> labels;
    for (const Naming& naming : namings) {
        if (std::exchange(labels[naming.label], true))
            continue; // two things of one name share its page
        const Word word = course.word(naming.sound);
        addPage(naming.label,
                [this, word, shown](Visit&) { display(word.yoruba, word.meaning.in(shown)); });
    }
    gotoAndStop(1);
}

void Caption::display(const QString& yoruba, const QString& meaning)
{
    word_.setText(yoruba);
    meaning_.setText(meaning);
    word_.setVisible(!yoruba.isEmpty());
    meaning_.setVisible(!meaning.isEmpty());
    invitation_.hide();
}

} // namespace kavanti
