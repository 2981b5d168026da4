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
        {"teacher", {thing("woman-teacher-dark-skin-tone")}},
        {"business", {thing("man-office-worker-dark-skin-tone"), thing("briefcase", 0.5)}},
        {"doctor", {thing("health-worker-dark-skin-tone")}},
        {"singer", {thing("woman-singer-dark-skin-tone")}},
        {"driver", {{.picture = "set-c/driver", .aspect = 400.0 / 260.0}}},
        {"writer", {person("dad", 1), thing("memo", 0.45)}},
        {"hunter", {person("dad", 1), thing("bow-and-arrow", 0.55)}},
        {"farmer", {thing("man-farmer-dark-skin-tone")}},
        {"police", {thing("police-officer-dark-skin-tone")}},
        {"trader",
         {person("mom", 1),
          thing("basket", 0.4),
          {.picture = "noto/mango", .height = 0.2, .onTop = true}}},
        {"soldier", {person("set-c/soldier", 1)}},
        {"civil", {thing("woman-office-worker-dark-skin-tone", 0.7), thing("classical-building")}},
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
