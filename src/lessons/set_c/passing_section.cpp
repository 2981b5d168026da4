/*
 * Fills in what the simple lessons of set C share, leaving texts, picture, pages and game to the
 * caller.
 */
#include "lessons/set_c/set_c_lessons.h"

namespace kavanti {

Section passingSection(const QString& textId, const QString& picture, std::vector<LessonPage> pages,
                       const QString& game)
{
    // Counted before the move below empties the list: 16 pages give ranges of 2 to 17 back, 17
    // being the gift page, and 1 to 16 on.
    const int last = static_cast<int>(pages.size());
    return {
        .name = "all",
        .at = 10,
        .textId = textId,
        .picture = picture,
        .intro = IntroKind::Passes,
        .pages = std::move(pages),
        .gift = "gift",
        .giftSounds = {defaultRecording, builtin::gameEnd2},
        .game = game,
        // From the second lesson page back, and from the first on.
        .swipes = Swipes{.back = {2, last + 1}, .next = {1, last}},
        .firstBack = FirstBack::Absent,
        .restart = Restart::ToFirstPage,
    };
}

} // namespace kavanti
