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
    return {
        {"teacher", {person("mom", 1), {.picture = "set-c/chalkboard", .height = 0.6}}},
        {"business", {person("dad", 1), thing("briefcase", 0.3)}},
        {"doctor", {person("set-c/doctor", 1)}},
        {"singer", {person("mom", 1), thing("microphone", 0.35)}},
        {"driver", {{.picture = "set-c/driver", .aspect = 400.0 / 260.0}}},
        {"writer", {person("dad", 1), thing("memo", 0.45)}},
        {"hunter", {person("dad", 1), thing("bow-and-arrow", 0.55)}},
        {"farmer", {person("set-c/farmer", 1)}},
        {"police", {person("set-c/police", 1)}},
        {"trader",
         {person("mom", 1),
          thing("basket", 0.4),
          {.picture = "noto/mango", .height = 0.2, .onTop = true}}},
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
