/*
 * Builds the lesson on the months: twelve picture pages in one section, with a rhyme as a part of
 * its own beside it. A short month name gives both the recording and the picture of its page, so
 * the names must match the files. Twelve pages put the gift on page 13, and the swipe ranges state
 * these numbers outright.
 */
#include "lessons/set_d/named_picture.h"
#include "lessons/set_d/rhymes.h"
#include "lessons/set_d/set_d_lessons.h"

namespace kavanti {

LessonDefinition monthsLesson()
{
    std::vector<LessonPage> pages;
    for (const QString& month : QStringList{"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug",
                                            "sep", "oct", "nov", "dec"}) {
        const Sound recording = "months/" + month + ".mp3";
        // November waits a little longer before December.
        const Millis delay = month == "nov" ? 1110ms : 1000ms;
        // The pages are appended in list order, so the longer delay of 1110 ms falls on page 11
        // and the other pages keep 1000 ms.
        pages.push_back({.chain = {recording},
                         .kind = namedPicture(recording, "set-d/months/" + month),
                         .delay = delay});
    }
    return {
        .set = Set::D,
        .backdrop = "fields",
        .textId = "months.title",
        .title = "months/months.mp3",
        .homeNote = "btnHomeD2LMenu",
        .sections = {{
            .name = "all",
            .at = 10,
            .textId = "months.section",
            .picture = "topics/months",
            .intro = IntroKind::Passes,
            .pages = pages,
            .gift = "gift",
            .giftSounds = {defaultRecording, builtin::gameEnd2},
            .game = "mon",
            .swipes = Swipes{.back = {2, 13}, .next = {1, 12}},
            .firstBack = FirstBack::Absent,
            .giftBack = GiftBack::Absent,
            .restart = Restart::ToFirstPage,
        }},
        .ownParts = {rhymePart(monthsRhyme(), "months.rhyme", "mon")},
    };
}

} // namespace kavanti
