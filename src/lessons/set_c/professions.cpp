/*
 * Builds a lesson with one page for each of twelve trades. professions() pairs a recording's name
 * with the figures to draw, and professionsLesson() makes each pair a page. passingSection() then
 * sets the page ranges from the list's length, which puts the gift on lesson page 13.
 */
#include "lessons/set_c/set_c_lessons.h"
#include "lessons/word_picture.h"

namespace kavanti {
namespace {

struct Profession {
    QString name; ///< of its recording in "trades/"
    std::vector<Member> picture;
};

std::vector<Profession> professions()
{
    // The outer braces make the list of figures, the inner ones a single Member. The quotients
    // need their decimal points: 400 / 620 in whole numbers would be 0 instead of about 0.65.
    return {
        {"teacher", {{.picture = "set-c/teacher", .aspect = 570.0 / 610.0}}},
        {"business", {{.picture = "games-bc/business", .aspect = 400.0 / 620.0}}},
        {"doctor", {person("set-c/doctor", 1)}},
        {"singer", {{.picture = "set-c/singer", .aspect = 478.0 / 612.0}}},
        {"driver", {{.picture = "set-c/driver", .aspect = 400.0 / 260.0}}},
        {"writer", {{.picture = "games-bc/writer", .aspect = 468.0 / 550.0}}},
        {"hunter", {{.picture = "games-bc/hunter", .aspect = 400.0 / 600.0}}},
        {"farmer", {person("set-c/farmer", 1)}},
        {"police", {person("set-c/police", 1)}},
        {"trader", {{.picture = "games-bc/trader", .aspect = 560.0 / 610.0}}},
        {"soldier", {person("set-c/soldier", 1)}},
        {"civil", {person("set-c/civil-servant", 1), thing("classical-building", 0.7)}},
    };
}

} // namespace

LessonDefinition professionsLesson()
{
    std::vector<LessonPage> pages;
    for (const Profession& profession : professions()) {
        const Sound word = "trades/" + profession.name + ".mp3";
        pages.push_back(
            {.chain = {word}, .kind = wordPicture(word, profession.picture), .secondRepeat = true});
    }
    return {
        .set = Set::C,
        .backdrop = "village",
        .textId = "topic.work",
        .title = "trades/trades.mp3",
        .homeNote = "btnHomeProMenu",
        .sections = {passingSection("professions.all", "topics/work", std::move(pages), "pro")},
    };
}

} // namespace kavanti
