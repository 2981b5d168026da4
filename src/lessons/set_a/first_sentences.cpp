/*
 * Builds a lesson of twenty pages, each showing a sentence with its picture and a button that
 * reveals the meaning. firstSentencesLesson fills the page list, and sentence returns the function
 * that furnishes a page when it is run with a host.
 */
#include "kit/button.h"
#include "kit/caption.h"
#include "lessons/picture_card.h"
#include "lessons/set_a/set_a_lessons.h"

namespace kavanti {
namespace {

constexpr QRectF pictureBox{660, 150, 600, 600};
constexpr QPointF translatePlace{300, 820};

/// A sentence with a picture of what it speaks of. The Yoruba shows first; the translate button
/// adds its meaning in the UI language, and takes it away again.
PageKind sentence(const Sound& recording, const QString& hint)
{
    // Captured by value because the returned function outlives the two references passed in.
    return [=](PageHost& host) {
        const Word said = host.word(recording);
        Caption& caption = host.caption();
        caption.show(said.yoruba);
        host.visit().addNamed<PictureCard>("mcPicture", pictureBox, said.picture, palette::gold);

        // The button and the hint marker get their own copies of toggle, and both must flip this
        // one flag. It is made anew on each run, so the page starts untranslated.
        auto translated = std::make_shared<bool>(false);
        const auto toggle = [&host, &caption, said, translated, hint] {
            if (!hint.isEmpty())
                host.hideHint(hint);
            *translated = !*translated;
            caption.show(said.yoruba, *translated ? said.meaning.in(host.language()) : QString());
        };
        host.visit()
            .addNamed<RoundButton>("btnTranslate", Sign{"language", palette::indigo},
                                   translatePlace)
            .onTap(toggle);
        if (!hint.isEmpty()) {
            // The marker's box starts at 280, 800, which is 20 left of and above translatePlace.
            const QSizeF size(RoundButton::diameter + 40, RoundButton::diameter + 40);
            host.addHint(hint, QRectF(translatePlace - QPointF(20, 20), size), toggle);
        }
    };
}

} // namespace

LessonDefinition firstSentencesLesson()
{
    std::vector<LessonPage> pages;
    for (int n = 1; n <= 20; ++n) {
        const Sound recording = "sent1/sentA" + QString::number(n) + ".mp3";
        // From page 2 on the hint is empty, which makes sentence add no marker.
        pages.push_back(
            {.chain = {recording}, .kind = sentence(recording, n == 1 ? "hintSentA1" : "")});
    }
    return {
        .set = Set::A,
        .backdrop = "riverside",
        .textId = "sentences.title",
        .title = "sent1/sentence.mp3",
        .homeNote = "btnHomeSentAMenu",
        .sections =
            {
                {
                    .name = "all",
                    .at = 10,
                    .textId = "sentences.all",
                    .picture = "topics/sentences",
                    .recording = defaultRecording,
                    .hintId = "sentences.hint",
                    .pages = std::move(pages),
                    .gift = "gift",
                },
            },
    };
}

} // namespace kavanti
