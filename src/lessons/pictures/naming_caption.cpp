/*
 * Switches one box between an invitation card and a caption. Page 1 clears the caption and shows
 * the card; a labelled page hides the card and fills the caption. The constructor looks the words
 * up and fixes the language, so the pages hold ready texts, and it ends on page 1.
 */
#include "lessons/pictures/naming_caption.h"

namespace kavanti {

NamingCaption::NamingCaption(Item& parent, const Course& course, std::optional<Language> language,
                             const Phrase& invitation, const std::vector<Naming>& namings)
    : Clip(parent, box), caption_(add<Caption>(boundingRect())),
      invitation_(add<Card>(
          boundingRect().adjusted(0, 30, 0, 0),
          CardStyle{.face = palette::indigo, .lip = palette::indigo.darker(150), .radius = 36}))
{
    const Language shown = language.value_or(Language::English);
    Item& face = static_cast<Card&>(invitation_).face();
    face.add<Label>(face.boundingRect().adjusted(30, 0, -30, 0),
                    TextStyle{.size = 48, .colour = palette::white}, invitation.in(shown));

    addPage({}, [this](Visit&) {
        caption_.clear();
        invitation_.show();
    });
    QHash<QString, bool> labels;
    for (const Naming& naming : namings) {
        // A new label starts as false, so the first naming of a label gives the page its word and
        // later ones are dropped.
        if (std::exchange(labels[naming.label], true))
            continue; // two things of one name share its page
        const Word word = course.word(naming.sound);
        addPage(naming.label, [this, word, shown](Visit&) {
            invitation_.hide();
            caption_.show(word.yoruba, word.meaning.in(shown));
        });
    }
    gotoAndStop(1);
}

} // namespace kavanti
