/*
 * Builds the family lesson as data: sixteen pages, each showing one word with its people or a word
 * beside its opposite, in one section that ends in a gift. pages() fixes the teaching order, while
 * word() and contrast() turn an entry into a page with the recording it plays and the picture it
 * draws. familyLesson() hands the list to passingSection(), which works out the swipe ranges from
 * its length, so a page can be added or removed without touching any page number.
 */
#include "lessons/set_c/contrast_page.h"
#include "lessons/set_c/set_c_lessons.h"
#include "lessons/word_picture.h"

namespace kavanti {
namespace {

// Heights beside a grown-up's.
constexpr double grownUp = 1;
constexpr double elder = 0.95;
constexpr double girl = 0.72;
constexpr double boy = 0.66;
// Used on the sibling pages, where 0.72, 0.58 and 0.46 tell three children apart by age.
constexpr double youngerBoy = 0.58;
constexpr double youngest = 0.46;

constexpr bool marked = true;

Sound family(const QString& name)
{
    return "family/" + name + ".mp3";
}

/// A page of one family word, with the people it names marked among those around them.
LessonPage word(const QString& name, const std::vector<Member>& people, Millis delay = 1000ms)
{
    return {.chain = {family(name)},
            .kind = wordPicture(family(name), people),
            .delay = delay,
            .secondRepeat = true};
}

/// A page that sets a word beside its opposite, which is the page's own word.
LessonPage contrast(const ContrastWord& first, const ContrastWord& second)
{
    // The chain gets the second sound alone: beside husband, only "family/wife.mp3".
    const Sound own = second.word;
    return {.chain = {own}, .kind = contrastPage(first, second)};
}

std::vector<LessonPage> pages()
{
    // Each contrast follows the page that taught its first word, so the two stay together when the
    // order changes. The husband and wife contrast shows the same couple on both sides, so there
    // the mark alone tells which of them is meant.
    return {
        word("male", {person("dad", grownUp, marked)}),
        contrast({"btnMale", family("male"), {person("dad", grownUp)}},
                 {"btnFemale", family("female"), {person("mom", grownUp)}}),
        word("adult", {person("mom", grownUp, marked), person("girl", girl)}),
        contrast({"btnAdult", family("adult"), {person("mom", grownUp)}},
                 {"btnChild", family("child"), {person("girl", girl)}}),
        word("parents", {person("dad", grownUp, marked), person("mom", grownUp, marked),
                         person("boy", boy), person("girl", girl)}),
        contrast(
            {"btnParents", family("parents"), {person("dad", grownUp), person("mom", grownUp)}},
            {"btnChildren", family("children"), {person("boy", boy), person("girl", girl)}}),
        word("husband", {person("dad", grownUp, marked), person("mom", grownUp)}),
        contrast(
            {"btnHusband",
             family("husband"),
             {person("dad", grownUp, marked), person("mom", grownUp)}},
            {"btnWife", family("wife"), {person("dad", grownUp), person("mom", grownUp, marked)}}),
        word("grandma", {person("set-c/grandmother", elder, marked), person("girl", girl)}),
        word("grandpa", {person("set-c/grandfather", elder, marked), person("boy", boy)}),
        word("father", {person("dad", grownUp, marked), person("boy", boy)}),
        word("mother", {person("mom", grownUp, marked), person("girl", girl)}),
        word("oldsib", {person("girl", girl, marked), person("boy", youngerBoy)}),
        // Held a little longer before the lesson goes on.
        word("youngsib", {person("girl", girl), person("boy", youngerBoy, marked)}, 1400ms),
        word("firstchild",
             {person("girl", girl, marked), person("boy", youngerBoy), person("girl", youngest)}),
        word("lastchild",
             {person("girl", girl), person("boy", youngerBoy), person("girl", youngest, marked)}),
    };
}

} // namespace

LessonDefinition familyLesson()
{
    return {
        .set = Set::C,
        .backdrop = "compound",
        .textId = "topic.family",
        .title = "family/family.mp3",
        .homeNote = "btnHomeFamMenu",
        .sections = {passingSection("family.all", "topics/family", pages(), "fam")},
    };
}

} // namespace kavanti
