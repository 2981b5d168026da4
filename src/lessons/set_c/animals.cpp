/*
 * Defines the animals lesson from one table. animalsLesson() turns each row into a page that has
 * the animal's word as its chain and shows its picture, with its cry if it has one. The pages
 * follow the order of the rows, all in one section.
 */
#include "lessons/set_c/set_c_lessons.h"
#include "lessons/word_picture.h"

namespace kavanti {
namespace {

// One row of the table. The name and the picture are independent: "roach" plays
// "animals/roach.mp3" but shows "noto/cockroach".
struct Animal {
    QString name; ///< of its recording in "animals/"
    QString picture;
    // Empty for an animal without a cry, such as the rabbit. It is a full path, unlike `name`, so
    // that two animals can share a recording.
    std::optional<Sound> cry;
};

// A new row is all that a new animal needs here, along with its recording in "animals/" and its
// picture.
const std::vector<Animal> animals{
    {"dog", "noto/dog", "effects/dog.mp3"},
    {"goat", "noto/goat", "effects/goat.mp3"},
    {"chicken", "noto/chicken", "effects/chicken.mp3"},
    {"cat", "noto/cat", "effects/cat.mp3"},
    {"sheep", "noto/ewe", "effects/sheep.mp3"},
    {"leopard", "noto/leopard", "effects/tiger.mp3"},
    {"rabbit", "noto/rabbit", std::nullopt},
    {"elephant", "noto/elephant", "effects/elephant.mp3"},
    {"rat", "noto/rat", "effects/rat.mp3"},
    {"bird", "noto/bird", "effects/bird.mp3"},
    {"tortoise", "noto/turtle", std::nullopt},
    {"vulture", "set-c/vulture", "effects/vulture.mp3"},
    {"fish", "noto/fish", std::nullopt},
    {"duck", "noto/duck", "effects/duck.mp3"},
    {"turkey", "noto/turkey", "effects/turkey.mp3"},
    {"gorilla", "noto/gorilla", "effects/gorilla.mp3"},
    {"butterfly", "noto/butterfly", std::nullopt},
    {"cow", "noto/cow", "effects/cow.mp3"},
    {"camel", "noto/camel", "effects/camel.mp3"},
    {"horse", "noto/horse", "effects/horse.mp3"},
    {"pig", "noto/pig", "effects/pig.mp3"},
    {"fly", "noto/fly", "effects/fly.mp3"},
    {"frog", "noto/frog", "effects/frog.mp3"},
    {"monkey", "noto/monkey", "effects/monkey.mp3"},
    {"roach", "noto/cockroach", std::nullopt},
    {"spider", "noto/spider", std::nullopt},
    // The ram bleats as the sheep does.
    {"ram", "noto/ram", "effects/sheep.mp3"},
    {"lion", "noto/lion", "effects/lion.mp3"},
    {"fox", "noto/fox", std::nullopt},
    {"snake", "noto/snake", "effects/snake.mp3"},
    {"mosquito", "noto/mosquito", "effects/mosquito.mp3"},
};

} // namespace

LessonDefinition animalsLesson()
{
    std::vector<LessonPage> pages;
    // For the dog, the word is "animals/dog.mp3" and the cry "effects/dog.mp3". Only the word goes
    // into the chain; the cry is handed to the picture.
    for (const Animal& animal : animals) {
        const Sound word = "animals/" + animal.name + ".mp3";
        pages.push_back({.chain = {word},
                         .kind = wordPicture(word, {{.picture = animal.picture}}, animal.cry)});
    }
    // The pages are moved into the section, so `pages` must not be used after this.
    return {
        .set = Set::C,
        .backdrop = "fields",
        .textId = "topic.animals",
        .title = "animals/animals.mp3",
        .homeNote = "btnHomeAniMenu",
        .sections = {passingSection("animals.all", "noto/elephant", std::move(pages), "ani")},
    };
}

} // namespace kavanti
