/*
 * Lists what the lesson and game menus offer, grouped by set, and builds each offer's text id and
 * picture name from one topic name. Kavan_And walks the same lists to register a page per offer
 * under its `screen`, so those names have to stay distinct across both lists.
 */
#include "shell/catalogue.h"

namespace kavanti {
namespace {

// For example, topic("lesBp", "body") gives the text id "topic.body" and the picture
// "topics/body", which the game "bp" shares.
Offer topic(const QString& screen, const QString& name)
{
    return {screen, "topic." + name, "topics/" + name};
}

// The picture lies outside "topics/", so topic() can't build this offer.
Offer animals(const QString& screen)
{
    return {screen, "topic.animals", "noto/elephant"};
}

} // namespace

// An offer whose screen isn't built yet may stand here: Kavan_And gives it an empty page.
std::vector<MenuRow> lessonCatalogue()
{
    return {
        {Set::A,
         {topic("lesAlp", "alphabet"), topic("lesTon", "tones"), topic("lesSenA", "sentences")}},
        {Set::B,
         {topic("lesNum", "numbers"), topic("lesBp", "body"), topic("lesIt", "home"),
          topic("lesSenB", "sentences")}},
        {Set::C,
         {topic("lesFam", "family"), animals("lesAni"), topic("lesPro", "work"),
          topic("lesPla", "places"), topic("lesDir", "directions"), topic("lesSenC", "sentences")}},
        {Set::D,
         {topic("lesDay", "days"), topic("lesMon", "months"), topic("lesPer", "periods"),
          topic("lesGrt", "greetings"), topic("lesSenD", "sentences")}},
    };
}

std::vector<MenuRow> gameCatalogue()
{
    return {
        {Set::A, {topic("alp", "alphabet"), topic("wd1", "words-1"), topic("wd2", "words-2")}},
        {Set::B,
         {topic("num1", "count-1"), topic("num2", "count-2"), topic("num3", "count-3"),
          topic("num4", "count-4"), topic("num5", "count-5"), topic("bp", "body"),
          topic("item", "home")}},
        {Set::C,
         {topic("fam", "family"), animals("ani"), topic("pro", "work"), topic("pla", "places"),
          topic("dir", "directions")}},
        {Set::D,
         {topic("day", "days"), topic("mon", "months"), topic("time", "periods"),
          topic("grt", "greetings")}},
    };
}

} // namespace kavanti
