/*
 * Builds the alphabet lesson as data: three tables of letters, each turned by `pages` into the
 * numbered pages of one section. A page joins a chain of two recordings, the letter and then its
 * object, to a page kind that draws both. The chain steers the caption through `onChainStep`,
 * while a tap on the card or the picture sets the caption itself and starts a single sound. Chain
 * and page kind each put the recording paths together from the same letter, so a change to the
 * naming has to be made in both.
 */
#include "kit/caption.h"
#include "lessons/picture_card.h"
#include "lessons/set_a/letter_card.h"
#include "lessons/set_a/numbered_pages.h"
#include "lessons/set_a/set_a_lessons.h"

namespace kavanti {
namespace {

constexpr QRectF letterBox{330, 150, 560, 580};
constexpr QRectF objectBox{1030, 150, 560, 580};

/// What the markers of a section's first page do when tapped.
enum class Hints {
    Tap,        ///< each does what the part it points at does
    LetThrough, ///< they only show the way; the tap reaches the part under them
};

// Both fields become parts of recording paths: {"e2", "peanuts"} plays "letter/e2.mp3" and then
// "objects/peanuts.mp3".
struct Letter {
    QString name; ///< as the recording is named: "e2" for ẹ
    QString object;
};

/// A letter and an object whose word holds it: the letter speaks, then the word shows and speaks.
PageKind letterAndObject(const Letter& letter, const QString& hints, Hints tapping)
{
    return [=](PageHost& host) {
        const Sound letterSound = "letter/" + letter.name + ".mp3";
        const Sound objectSound = "objects/" + letter.object + ".mp3";
        const QString shown = host.word(letterSound).yoruba;
        const Word object = host.word(objectSound);
        Caption& caption = host.caption();
        // The text is set once for each entry; chain steps and taps only change whether it is
        // visible, so the word and its mark stay as they are.
        caption.show(object.yoruba, object.meaning.in(host.language()),
                     markOf(shown, object.yoruba));
        // The word stays hidden while the letter sounds.
        host.onChainStep([&caption](int step) { caption.setVisible(step > 0); });

        auto& card = host.visit().addNamed<LetterCard>("mcLetter", letterBox, shown);
        auto& picture = host.visit().addNamed<PictureCard>("btnObject", objectBox, object.picture,
                                                           palette::gold);
        // One key makes two: "hintAlpAll1" becomes "hintAlpAll1a" for the letter and
        // "hintAlpAll1b" for the object. An empty key stays empty, which the taps below take to
        // mean that there is no marker.
        const QString letterHint = hints.isEmpty() ? QString() : hints + "a";
        const QString objectHint = hints.isEmpty() ? QString() : hints + "b";
        const auto sayLetter = [&host, &caption, &card, letterSound, letterHint] {
            // A tap plays outside the chain, so it sets the caption itself: hidden for the letter,
            // as at step 0, and shown for the object, as at step 1.
            caption.setVisible(false);
            // Stands in the shared action, so the marker goes whether the tap landed on it or on
            // the card.
            if (!letterHint.isEmpty())
                host.hideHint(letterHint);
            card.turn();
            host.play(letterSound);
        };
        const auto sayObject = [&host, &caption, objectSound, objectHint] {
            caption.setVisible(true);
            if (!objectHint.isEmpty())
                host.hideHint(objectHint);
            host.play(objectSound);
        };
        card.onTap(sayLetter);
        picture.onTap(sayObject);
        if (hints.isEmpty())
            return;
        const QMarginsF around(20, 20, 20, 20);
        // The boxes lie 140 apart, from 890 to 1030, so markers widened by 20 on each side still
        // leave 100 between them.
        const bool tap = tapping == Hints::Tap;
        host.addHint(letterHint, letterBox + around, tap ? Action(sayLetter) : Action());
        host.addHint(objectHint, objectBox + around, tap ? Action(sayObject) : Action());
    };
}

std::vector<LessonPage> pages(const std::vector<Letter>& letters, const QString& hints,
                              Hints tapping)
{
    // Only page 1 gets the section's key; the others get an empty one and so no markers. Holding
    // `hints` by reference is enough here, because the page kind copies the key it is given.
    return numberedPages(letters, [&hints, tapping](const Letter& letter, int n) {
        return LessonPage{
            .chain = {"letter/" + letter.name + ".mp3", "objects/" + letter.object + ".mp3"},
            .kind = letterAndObject(letter, n == 1 ? hints : QString(), tapping)};
    });
}

} // namespace

LessonDefinition alphabetLesson()
{
    // These 25 letters are the 7 vowels and 18 consonants of the tables below, each with a
    // different object there: "a" goes with "bell" here and with "crown" among the vowels.
    const std::vector<Letter> all{
        {"a", "bell"},     {"b", "shoe"},         {"d", "mirror"},  {"e", "fruits"},
        {"e2", "peanuts"}, {"f", "cap"},          {"g", "pen"},     {"gb", "broom"},
        {"h", "hole"},     {"i", "house"},        {"j", "soldier"}, {"k", "bicycle"},
        {"l", "lamp"},     {"m", "cow"},          {"n", "mouth"},   {"o", "food"},
        {"o2", "soap"},    {"p", "writingboard"}, {"r", "camel"},   {"s", "slippers"},
        {"s2", "trouser"}, {"t", "table"},        {"u", "yam"},     {"w", "book"},
        {"y", "earring"},
    };
    // The first entry of a table is the one whose page carries the markers, so reordering a table
    // moves them to another letter.
    const std::vector<Letter> vowels{
        {"a", "crown"}, {"e", "leaf"}, {"e2", "whip"}, {"i", "tree"},
        {"o", "money"}, {"o2", "cop"}, {"u", "bed"},
    };
    const std::vector<Letter> consonants{
        {"b", "aeroplane"}, {"d", "flower"}, {"f", "flute"},   {"g", "drum"},   {"gb", "calabash"},
        {"h", "tongue"},    {"j", "rain"},   {"k", "trumpet"}, {"l", "door"},   {"m", "water"},
        {"n", "horse"},     {"p", "wood"},   {"r", "meat"},    {"s", "orange"}, {"s2", "spoon"},
        {"t", "cushion"},   {"w", "star"},   {"y", "feather"},
    };
    // The three sections share one game and one hint text. They differ in their markers too: those
    // of "all" act when tapped, while those of "vow" and "con" let the tap through to the card or
    // picture below.
    return {
        .set = Set::A,
        .backdrop = "village",
        .textId = "alphabet.title",
        .title = "alphabet/alphabet.mp3",
        .homeNote = "btnHomeAlpMenu",
        .sections =
            {
                {
                    .name = "all",
                    .at = 10,
                    .textId = "alphabet.all",
                    .picture = "topics/alphabet",
                    .recording = defaultRecording,
                    .hintId = "alphabet.hint",
                    .pages = pages(all, "hintAlpAll1", Hints::Tap),
                    .gift = "gift_alpAll",
                    .game = "alp",
                },
                {
                    .name = "vow",
                    .at = 45,
                    .textId = "alphabet.vowels",
                    .picture = "set-a/vowels",
                    .recording = "alphabet/vowel.mp3",
                    .hintId = "alphabet.hint",
                    .pages = pages(vowels, "hintAlpVow1", Hints::LetThrough),
                    .gift = "gift_alpVow",
                    .game = "alp",
                },
                {
                    .name = "con",
                    .at = 65,
                    .textId = "alphabet.consonants",
                    .picture = "set-a/consonants",
                    .recording = "alphabet/consonant.mp3",
                    .hintId = "alphabet.hint",
                    .pages = pages(consonants, "hintAlpCon1", Hints::LetThrough),
                    .gift = "gift_alpCon",
                    .game = "alp",
                },
            },
    };
}

} // namespace kavanti
