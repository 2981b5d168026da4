/*
 * Builds ten greeting pages from their numbers alone, since the recording and the scene of a page
 * end in the same two digits. The loop's limit also decides the swipe ranges below, 2 to 11 back
 * and 1 to 10 on, so all of these change together.
 */
#include "lessons/set_d/named_picture.h"
#include "lessons/set_d/set_d_lessons.h"

namespace kavanti {

LessonDefinition greetingsLesson()
{
    std::vector<LessonPage> pages;
    for (int n = 1; n <= 10; ++n) {
        // 1 becomes "01", while 10 stays as it is.
        const QString number = QString::number(n).rightJustified(2, '0');
        const Sound recording = "greetings/grt_" + number + ".mp3";
        pages.push_back(
            {.chain = {recording}, .kind = namedScene(recording, "set-d/greetings/grt-" + number)});
    }
    return {
        .set = Set::D,
        .backdrop = "compound",
        .textId = "greetings.title",
        .title = "greetings/greetings.mp3",
        .homeNote = "btnHomeD3LMenu",
        .sections = {{
            .name = "all",
            .at = 10,
            .textId = "greetings.section",
            .picture = "topics/greetings",
            .intro = IntroKind::Passes,
            .pages = pages,
            .gift = "gift",
            .giftSounds = {defaultRecording, builtin::gameEnd2},
            .game = "grt",
            .swipes = Swipes{.back = {2, 11}, .next = {1, 10}},
            .firstBack = FirstBack::Absent,
            .restart = Restart::ToFirstPage,
        }},
    };
}

} // namespace kavanti
