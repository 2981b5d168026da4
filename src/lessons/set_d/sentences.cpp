/*
 * Builds the lesson of twenty sentences, one page for each entry of a table of subjects. An
 * entry's position gives the number of its recording, and `sentence` turns the two into a function
 * that fills the page when it is visited. That function shows the Yoruba, puts a picture or a
 * turning clock above it, and adds a button that switches the meaning on and off.
 */
#include "kit/button.h"
#include "kit/caption.h"
#include "lessons/picture_card.h"
#include "lessons/set_d/clock_face.h"
#include "lessons/set_d/named_picture.h"
#include "lessons/set_d/set_d_lessons.h"

namespace kavanti {
namespace {

constexpr double pictureSide = 600;
constexpr QPointF translateCorner(300, 820);
constexpr double hintMargin = 20;

/// What stands above a sentence: the picture of its subject, or a clock that shows the time
/// the sentence speaks of passing.
struct Subject {
    // Not read when `turning` is set, so the entries with a clock leave it empty.
    QString picture;
    std::optional<Hand> turning;
};

/// A sentence in Yoruba, whose button adds its meaning in the UI language and takes it away again.
PageKind sentence(const Sound& recording, const Subject& subject, const QString& hint)
{
    // Captures by value, since the parameters are references and the page is filled long after
    // this call. What is made inside starts afresh each time the page is filled.
    return [=](PageHost& host) {
        const Word said = host.word(recording);
        host.caption().show(said.yoruba);

        const QPointF middle = pageArea.center();
        // Centred across the page area and level with its top. The clock gets the centre and side
        // of this same box, so both kinds of subject fill the same place.
        const QRectF box(middle.x() - pictureSide / 2, pageArea.top(), pictureSide, pictureSide);
        if (subject.turning) {
            auto& clock = host.visit().addNamed<ClockFace>("mcClock", box.center(), pictureSide);
            // Each playing of the sentence shows the time pass again.
            auto turning = std::make_shared<Subscription>();
            host.visit().keep(Subscription(turning));
            // Step 0 is the recording, the chain's only entry. Storing the new turn in the shared
            // slot replaces the one before it, so a replay doesn't leave two turns running.
            host.onChainStep([&clock, turning, hand = *subject.turning](int step) {
                if (step == 0)
                    *turning = clock.turnOnce(hand);
            });
        } else {
            host.visit().addNamed<PictureCard>("mcPicture", box, subject.picture, colourOf(Set::D));
        }

        // Shared because `toggle` is copied into both the button and the hint: with a flag of its
        // own in each copy, the two would disagree about what is shown. It starts false, to match
        // the caption shown above.
        auto translated = std::make_shared<bool>(false);
        const Action toggle = [&host, said, translated, hint] {
            if (!hint.isEmpty())
                host.hideHint(hint);
            *translated = !*translated;
            if (*translated)
                host.caption().show(said.yoruba, said.meaning.in(host.language()));
            else
                host.caption().show(said.yoruba);
        };
        auto& button = host.visit().addNamed<RoundButton>(
            "btnTranslate", Sign{"language", palette::indigo}, translateCorner);
        button.onTap(toggle);
        if (!hint.isEmpty()) {
            // The hint's area is the button's box grown by 20 on every side, and it runs the same
            // action as the button.
            host.addHint(
                hint, button.stageBox().adjusted(-hintMargin, -hintMargin, hintMargin, hintMargin),
                toggle);
        }
    };
}

} // namespace

LessonDefinition sentencesDLesson()
{
    // The order matters: the second entry goes with sentD_02.mp3, so an entry put in or moved
    // shifts the recordings of those after it.
    const std::array<Subject, 20> subjects{{
        {"noto/mantelpiece-clock", {}},
        {{}, Hand::Second},
        {{}, Hand::Minute},
        {"noto/globe-showing-europe-africa", {}},
        {"set-d/days/sunday", {}},
        {"noto/spiral-calendar", {}},
        {"noto/three-oclock", {}},
        {"noto/rooster", {}},
        {"noto/alarm-clock", {}},
        {"noto/sun", {}},
        {"noto/soccer-ball", {}},
        {"noto/crescent-moon", {}},
        {"noto/night-with-stars", {}},
        {"set-d/days/monday", {}},
        {"noto/school", {}},
        {"noto/basket", {}},
        {"noto/cloud-with-rain", {}},
        {"noto/birthday-cake", {}},
        {"noto/fireworks", {}},
        {"noto/sleeping-face", {}},
    }};
    std::vector<LessonPage> pages;
    // Counts from 1 and pads to two digits, so the first recording ends in 01 and the last in 20.
    // Only the first page gets a hint.
    for (int k = 1; const Subject& subject : subjects) {
        const Sound recording = "sent4/sentD_" + QString::number(k).rightJustified(2, '0') + ".mp3";
        pages.push_back({.chain = {recording},
                         .kind = sentence(recording, subject, k == 1 ? "hintSentD1" : QString())});
        ++k;
    }
    return {
        .set = Set::D,
        .backdrop = "riverside",
        .textId = "sentencesD.title",
        .title = "sent4/sentence.mp3",
        .homeNote = "btnHomeD4LMenu",
        .sections = {{
            .name = "all",
            .at = 10,
            .textId = "sentencesD.section",
            .picture = "topics/sentences",
            .intro = IntroKind::Waits,
            .hintId = "sentencesD.hint",
            .pages = pages,
            .gift = "gift",
            .giftSounds = {defaultRecording, builtin::gameEnd2},
            .giftBack = GiftBack::Clicks,
            .restart = Restart::ToIntroPage,
        }},
    };
}

} // namespace kavanti
