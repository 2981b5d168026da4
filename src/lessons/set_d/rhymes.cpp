/*
 * Two rhymes written out as data, and a function that makes a part of a lesson from such a score.
 * Each score ties cue pages to course rows and pictures, and `rhymePart` carries it to the page
 * function, which adds a `Rhyme`, starts it and lets its end finish the page.
 */
#include "lessons/set_d/rhymes.h"

#include "lessons/page_kind.h"

namespace kavanti {

// The pages and paces below are those to which tools/sounds/rhyme.py made the tracks.

RhymeScore daysRhyme()
{
    // Shows the row of the fifth sentence in sentences.cpp and names no picture, so the days'
    // pictures begin with Sunday.
    std::vector<RhymeLine> lines{{.page = 27, .word = "sent4/sentD_05.mp3", .picture = {}}};
    // Matched to `days` by position. At 14 pages a second from page 19, Sunday's cue comes (110 -
    // 19) / 14 = 6.5 seconds in.
    const std::array cues{110, 129, 147, 178, 219, 254, 280};
    const std::array days{"sunday",   "monday", "tuesday", "wednesday",
                          "thursday", "friday", "saturday"};
    for (std::size_t n = 0; n < days.size(); ++n) {
        const QString day = days.at(n);
        lines.push_back(
            {.page = cues.at(n), .word = "weeks/" + day + ".mp3", .picture = "set-d/days/" + day});
    }
    return {.firstPage = 19,
            .lastPage = 345,
            .pagesPerSecond = 14,
            .track = "weeks/rhyme.mp3",
            .beat = 500ms,
            .titleId = "days.rhyme",
            .lines = lines};
}

RhymeScore monthsRhyme()
{
    std::vector<RhymeLine> lines;
    // One cue for each month, in the same order: January comes (40 - 25) / 12 = 1.25 seconds in.
    const std::array cues{40, 60, 77, 110, 128, 145, 169, 195, 212, 240, 264, 286};
    const std::array months{"jan", "feb", "mar", "apr", "may", "jun",
                            "jul", "aug", "sep", "oct", "nov", "dec"};
    for (std::size_t n = 0; n < months.size(); ++n) {
        const QString month = months.at(n);
        lines.push_back({.page = cues.at(n),
                         .word = "months/" + month + ".mp3",
                         .picture = "set-d/months/" + month});
    }
    return {.firstPage = 25,
            .lastPage = 336,
            .pagesPerSecond = 12,
            .track = "months/rhyme.mp3",
            .beat = 500ms,
            .titleId = "months.rhyme",
            .lines = lines};
}

OwnPart rhymePart(const RhymeScore& score, const QString& textId, const QString& game)
{
    // The page function runs after this call has returned, so it captures the score by value.
    return {
        .label = "rhyme",
        .at = score.firstPage,
        .choice = "mcRhyme",
        .textId = textId,
        .picture = "emblems/drum",
        .kind =
            [score](PageHost& host) {
                host.visit()
                    .addNamed<Rhyme>("mcRhymeShow", host.shell(), score, [&host] { host.finish(); })
                    .start();
            },
        .giftSounds = {builtin::gameEnd2},
        .game = game,
    };
}

} // namespace kavanti
