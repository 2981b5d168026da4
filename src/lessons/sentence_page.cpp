/*
 * Makes a function that builds the page on each entry: the Yoruba in the caption, the picture
 * card, and the button that switches the meaning on and off. The marker is optional, and an empty
 * key stands for none.
 */
#include "lessons/sentence_page.h"

#include "kit/button.h"
#include "kit/caption.h"

namespace kavanti {
namespace {

constexpr QRectF pictureBox{560, 150, 800, 580};
constexpr QPointF translateAt{1420, 370};

} // namespace

PageKind sentencePage(const Sound& sentence, const std::vector<Member>& subject,
                      const QString& hint)
{
    // Captures copies, because the page is built after this call has returned, when the arguments
    // may be gone.
    return [=](PageHost& host) {
        const Word shown = host.word(sentence);
        host.caption().show(shown.yoruba);

        auto& card = host.visit().add<Card>(pictureBox, CardStyle{.lip = palette::sky});
        card.face().addNamed<PictureGroup>(
            "mcSubject", card.face().boundingRect().adjusted(40, 40, -40, -40), subject);

        auto& translate = host.visit().addNamed<RoundButton>(
            "btnTranslate", Sign{"language", palette::indigo}, translateAt);
        const QString meaning = shown.meaning.in(host.language());
        translate.onTap([&host, hint, yoruba = shown.yoruba, meaning] {
            if (!hint.isEmpty())
                host.hideHint(hint);
            // The caption itself tells which state the page is in, so no flag has to be kept in
            // step with it or reset on entry.
            if (host.caption().meaning().isEmpty())
                host.caption().show(yoruba, meaning);
            else
                host.caption().show(yoruba);
        });
        if (!hint.isEmpty())
            host.addHint(
                hint, translate.boundingRect().translated(translateAt).adjusted(-20, -20, 20, 20));
    };
}

} // namespace kavanti
