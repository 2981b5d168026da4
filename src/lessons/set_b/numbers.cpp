/*
 * Defines the counting lesson as five sections of ten numbers. numbersLesson() calls range() for
 * each section, and range() works out its names, place and pages from the section's number alone.
 */
#include "course/numbers.h"
#include "lessons/set_b/number_page.h"
#include "lessons/set_b/set_b_lessons.h"

namespace kavanti {
namespace {

/// What each range counts: things a child sees at home and at the market.
const std::array<QString, 5> counters{"noto/mango", "set-b/cowrie", "noto/egg", "noto/tangerine",
                                      "noto/coconut"};

constexpr int perRange = 10;

// `r` counts from 1 to 5. For 2, `first` is 11, the name is "num11to20", the section stands at 30
// and its gift is "gift2".
Section range(int r)
{
    const int first = perRange * (r - 1) + 1;
    Section section{
        .name = QString("num%1to%2").arg(first).arg(first + perRange - 1),
        .at = 20 * r - 10,
        .textId = QString("topic.count-%1").arg(r),
        .picture = QString("topics/count-%1").arg(r),
        .recording = "numbers/default.mp3",
        .hintId = "numbers.hint",
        .gift = QString("gift%1").arg(r),
        .giftSounds = {builtin::gameEnd2},
        .game = QString("num%1").arg(r),
        .pageLabels = PageLabels{.stem = "num", .first = first},
    };
    for (int n = first; n < first + perRange; ++n) {
        const Sound word = numberSound(n);
        // at() throws for a range without an entry in `counters`, so a sixth range needs a sixth
        // picture.
        section.pages.push_back({.chain = {word},
                                 .kind = numberPage(n, word, counters.at(r - 1)),
                                 .secondRepeat = true});
    }
    return section;
}

} // namespace

LessonDefinition numbersLesson()
{
    LessonDefinition lesson{
        .set = Set::B,
        .backdrop = "village",
        .textId = "topic.numbers",
        .title = "numbers/counting.mp3",
        .homeNote = "btnHomeB0LMenu",
    };
    for (int r = 1; r <= 5; ++r)
        lesson.sections.push_back(range(r));
    return lesson;
}

} // namespace kavanti
