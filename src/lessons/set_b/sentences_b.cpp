/*
 * Defines the sentence lesson as a single section with one page for each entry of subjects(). The
 * place of an entry in that list decides which recording its page plays, so the two must be kept
 * in step.
 */
#include "lessons/sentence_page.h"
#include "lessons/set_b/set_b_lessons.h"

namespace kavanti {
namespace {

/// What each sentence is about, in the order of the recordings "sent2/sentB1.mp3" ….
std::vector<std::vector<Member>> subjects()
{
    // The fourth entry, the boy with the cake, goes with "sent2/sentB4.mp3". An entry put in or
    // taken out shifts the recordings of those after it. A picture that is repeated stands for
    // several things, such as the four chairs in the seventh entry.
    return {
        {{.picture = "set-b/nose", .height = 0.9}},
        {thing("eyes")},
        {person("figures/girl-joy", 1)},
        {person("boy", 0.9), thing("birthday-cake", 0.5)},
        {person("girl", 0.9), thing("birthday-cake", 0.5)},
        {{.picture = "set-b/oranges-on-plate", .aspect = 400.0 / 250.0}},
        {thing("chair", 0.5), thing("chair", 0.5), thing("chair", 0.5), thing("chair", 0.5)},
        {thing("closed-book", 0.4), thing("closed-book", 0.4), thing("closed-book", 0.4),
         thing("closed-book", 0.4), thing("closed-book", 0.4)},
        {thing("woman-dark-skin-tone-curly-hair")},
        {thing("tooth")},
        {thing("soap", 0.7), thing("bubbles", 0.5)},
        {thing("headphone", 0.7), thing("musical-notes", 0.5)},
        {thing("face-with-head-bandage")},
        {person("boy", 1), thing("soccer-ball", 0.3)},
        {thing("door")},
        {thing("window")},
        {thing("chair", 0.8), person("girl", 1)},
        {{.picture = "kit/table", .height = 0.6, .aspect = 400.0 / 250.0},
         {.picture = "noto/teacup-without-handle", .height = 0.3, .onTop = true}},
        {thing("bucket", 0.8), thing("droplet", 0.4)},
        {thing("bowl-with-spoon")},
        {thing("television")},
        {thing("bed")},
    };
}

} // namespace

LessonDefinition sentencesBLesson()
{
    Section all{
        .name = "all",
        .at = 10,
        .textId = "sentencesB.all",
        .picture = "topics/sentences",
        .hintId = "sentencesB.hint",
        .gift = "gift",
    };
    // `n` starts at 1, as the recordings do, and goes up only at the end of the body, since both
    // the recording and the hint depend on it.
    for (int n = 1; const std::vector<Member>& subject : subjects()) {
        const Sound sentence = QString("sent2/sentB%1.mp3").arg(n);
        // Only the first page names a hint; the others pass an empty one.
        all.pages.push_back({.chain = {sentence},
                             .kind = sentencePage(sentence, subject, n == 1 ? "hintSentB1" : "")});
        ++n;
    }
    return {
        .set = Set::B,
        .backdrop = "compound",
        .textId = "sentencesB.title",
        .title = "sent2/sentence.mp3",
        .homeNote = "btnHomeSentBMenu",
        .sections = {all},
    };
}

} // namespace kavanti
