/*
 * Defines a lesson of three sections in which a word stands beside its picture, and a tap on the
 * picture plays the word's tones. tonesLesson gives pages a section name and a list of objects;
 * pages numbers them through numberedPages, and page derives the sound paths for toneWord. The
 * function that toneWord returns furnishes the page when it is run with a host.
 */
#include "kit/caption.h"
#include "lessons/picture_card.h"
#include "lessons/set_a/numbered_pages.h"
#include "lessons/set_a/set_a_lessons.h"
#include "lessons/set_a/tone_word.h"

namespace kavanti {
namespace {

// The two boxes share their top and height and stand 60 apart: the picture ends at 890 and the
// word starts at 950.
constexpr QRectF pictureBox{330, 150, 560, 580};
constexpr QRectF wordBox{950, 150, 640, 580};

/// A word with its picture, which a tap makes speak the word's tones.
PageKind toneWord(const Sound& word, const Sound& tones, const QString& hint = {})
{
    return [=](PageHost& host) {
        const Word shown = host.word(word);
        host.caption().show(shown.yoruba, shown.meaning.in(host.language()));

        auto& picture = host.visit().addNamed<PictureCard>("btnObject", pictureBox, shown.picture,
                                                           palette::gold);
        // One handler serves the picture and the hint marker around it, so a tap on either hides
        // the hint and plays the tones.
        const auto speak = [&host, tones, hint] {
            if (!hint.isEmpty())
                host.hideHint(hint);
            host.play(tones);
        };
        picture.onTap(speak);

        auto& card = host.visit().add<Card>(
            wordBox, CardStyle{.face = palette::cream, .lip = palette::gold});
        card.face().add<ToneWord>(card.face().boundingRect().adjusted(30, 60, -30, -40),
                                  shown.yoruba);
        if (!hint.isEmpty())
            host.addHint(hint, pictureBox.adjusted(-20, -20, 20, 20), speak);
    };
}

LessonPage page(const QString& object, const QString& section, int n, const QString& hint = {})
{
    // Page 3 of section do gets tones/doSnd3.mp3. The number follows the order of the object list,
    // so moving an object there pairs it with another tone sound.
    const Sound tones = "tones/" + section + "Snd" + QString::number(n) + ".mp3";
    // The object's recording is both the page's chain and the key by which toneWord looks up the
    // word.
    return {.chain = {"objects/" + object + ".mp3"},
            .kind = toneWord("objects/" + object + ".mp3", tones, n == 1 ? hint : QString()),
            .delay = 1000ms,
            .secondRepeat = false};
}

std::vector<LessonPage> pages(const QString& section, const QStringList& objects,
                              const QString& hint)
{
    // References suffice because numberedPages calls this function before returning and stores no
    // copy of it.
    return numberedPages(objects, [&section, &hint](const QString& object, int n) {
        return page(object, section, n, hint);
    });
}

} // namespace

// The sections hold ten, five and five pages. The last one sets no swipes and so keeps that
// field's default.
LessonDefinition tonesLesson()
{
    return {
        .set = Set::A,
        .backdrop = "compound",
        .textId = "tones.title",
        .title = "tones/tones.mp3",
        .homeNote = "btnHomeTonesMenu",
        .sections =
            {
                {
                    .name = "do",
                    .at = 10,
                    .textId = "tones.do",
                    .picture = "set-a/tone-low",
                    .recording = "tones/do.mp3",
                    .hintId = "tones.hint",
                    .pages = pages("do",
                                   {"bottle", "shoe", "banana", "insect", "peanuts", "cap", "flute",
                                    "headtie", "trouser", "cushion"},
                                   "hintDo"),
                    .gift = "gift_do",
                    .game = "wd1",
                    // Nothing takes the gift page back.
                    .swipes = Swipes{.back = {1, 10}, .next = {0, 10}},
                },
                {
                    .name = "re",
                    .at = 29,
                    .textId = "tones.re",
                    .picture = "set-a/tone-mid",
                    .recording = "tones/re.mp3",
                    .hintId = "tones.hint",
                    .pages = pages("re", {"king", "husband", "meat", "bell", "soap"}, "hintRe"),
                    .gift = "gift_re",
                    .game = "wd2",
                    // Nothing takes the first lesson page back.
                    .swipes = Swipes{.back = {2, 6}, .next = {0, 5}},
                },
                {
                    .name = "mi",
                    .at = 45,
                    .textId = "tones.mi",
                    .picture = "set-a/tone-high",
                    .recording = "tones/mi.mp3",
                    .hintId = "tones.hint",
                    .pages = pages("mi", {"key", "spoon", "mirror", "board", "greet"}, "hintMi"),
                    .gift = "gift_mi",
                    .game = "wd2",
                },
            },
    };
}

} // namespace kavanti
