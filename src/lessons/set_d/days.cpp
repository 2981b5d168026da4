/*
 * Builds the lesson on the days of the week: seven picture pages in one section, with a rhyme as a
 * part of its own beside it. Each name in the list yields a page whose recording and picture share
 * that name. The swipe ranges are written out as numbers, so they have to change along with the
 * list.
 */
#include "lessons/set_d/named_picture.h"
#include "lessons/set_d/rhymes.h"
#include "lessons/set_d/set_d_lessons.h"

namespace kavanti {

LessonDefinition daysLesson()
{
    std::vector<LessonPage> pages;
    // The order here is the page order: Sunday is lesson page 1, Saturday page 7, and the gift
    // comes eighth.
    for (const QString& day : QStringList{"sunday", "monday", "tuesday", "wednesday", "thursday",
                                          "friday", "saturday"}) {
        const Sound recording = "weeks/" + day + ".mp3";
        pages.push_back(
            {.chain = {recording}, .kind = namedPicture(recording, "set-d/days/" + day)});
    }
    return {
        .set = Set::D,
        .backdrop = "village",
        .textId = "days.title",
        .title = "weeks/weeks.mp3",
        .homeNote = "btnHomeD0LMenu",
        .sections = {{
            .name = "all",
            .at = 10,
            .textId = "days.section",
            .picture = "topics/days",
            .intro = IntroKind::Passes,
            .pages = pages,
            .gift = "gift",
            .giftSounds = {defaultRecording, builtin::gameEnd2},
            .game = "day",
            // Neither the first page nor the gift page is swiped past.
            .swipes = Swipes{.back = {2, 8}, .next = {1, 7}},
            .firstBack = FirstBack::Absent,
            .giftBack = GiftBack::Absent,
            .restart = Restart::ToFirstPage,
        }},
        .ownParts = {rhymePart(daysRhyme(), "days.rhyme", "day")},
    };
}

} // namespace kavanti
