/*
 * Builds a lesson of twenty-five spoken sentences, each with a picture of its subject. subjects()
 * holds the pictures only, and a sentence finds its recording by its place in that list.
 * sentencesCLesson() sets up the section first, then appends one page per subject while counting.
 * It names no intro kind, swipe ranges or game, so those keep the defaults of Section.
 */
#include "lessons/sentence_page.h"
#include "lessons/set_c/set_c_lessons.h"

namespace kavanti {
namespace {

/// What each sentence is about, in the order of the recordings "sent3/sentC_01.mp3" ….
std::vector<std::vector<Member>> subjects()
{
    // An entry carries no number, so one put in or taken out shifts the recording of every entry
    // after it. The fifth, the girl with the book, goes with "sentC_05", and the last, the left
    // arrow, with "sentC_25".
    return {
        {person("dad", 1), person("mom", 1), person("boy", 0.66), person("girl", 0.72)},
        {person("dad", 1), thing("red-heart", 0.3), person("mom", 1)},
        {person("set-c/farmer", 1)},
        {thing("woman-health-worker-dark-skin-tone")},
        {person("girl", 1), thing("open-book", 0.45)},
        {thing("person-in-bed-dark-skin-tone")},
        {person("set-c/grandmother", 1), thing("speech-balloon", 0.35)},
        {thing("dog")},
        {thing("cat"), thing("rat", 0.6)},
        {thing("goat"), thing("leafy-green", 0.5)},
        {thing("deciduous-tree"), {.picture = "noto/bird", .height = 0.3, .onTop = true}},
        {thing("fish", 0.6), thing("water-wave", 0.7)},
        {thing("elephant"), thing("horse", 0.6)},
        {thing("monkey"), thing("banana", 0.5)},
        {thing("turtle")},
        {thing("woman-teacher-dark-skin-tone", 0.8), thing("school")},
        {{.picture = "set-c/driver", .aspect = 400.0 / 260.0}},
        {person("set-c/farmer", 1), thing("seedling", 0.35)},
        {person("mom", 1), thing("microphone", 0.35)},
        {person("mom", 1),
         thing("basket", 0.4),
         {.picture = "noto/mango", .height = 0.2, .onTop = true}},
        {person("boy", 0.8), person("girl", 0.85), thing("beach-with-umbrella")},
        {thing("lion")},
        {thing("house"), thing("deciduous-tree")},
        {{.picture = "kit/arrow-right"}},
        {{.picture = "kit/arrow-left"}},
    };
}

} // namespace

LessonDefinition sentencesCLesson()
{
    Section all{
        .name = "all",
        .at = 10,
        .textId = "sentencesC.all",
        .picture = "topics/sentences",
        .hintId = "sentencesC.hint",
        .gift = "gift",
        .giftSounds = {defaultRecording, builtin::gameEnd2},
    };
    for (int n = 1; const std::vector<Member>& subject : subjects()) {
        // Padded with zeros to two digits: 7 gives "sentC_07", 25 gives "sentC_25".
        const Sound sentence = QString("sent3/sentC_%1.mp3").arg(n, 2, 10, QChar(u'0'));
        all.pages.push_back({.chain = {sentence},
                             .kind = sentencePage(sentence, subject, n == 1 ? "hintSentC1" : "")});
        ++n;
    }
    return {
        .set = Set::C,
        .backdrop = "compound",
        .textId = "sentencesC.title",
        .title = "sent3/sentence.mp3",
        .homeNote = "btnHomeSentCMenu",
        .sections = {all},
    };
}

} // namespace kavanti
