/*
 * Runs short scripts of steps against a store of pictures with a budget in pixels, then looks up
 * which keys are left. The cases together fix the order of letting go: pictures held elsewhere
 * outlast those that are not, then those that came back after being let go outlast those drawn
 * once, and among equals the least recently used goes first.
 */
#include "stage/kept_pictures.h"

#include <gtest/gtest.h>

#include <map>

namespace kavanti {
namespace {

/// One step: keep a picture of `pixels` pixels at `key`, hold what is kept at `key` as an item on
/// screen would, use it, or fit all in `pixels`.
struct Step {
    enum { Keep, Hold, Use, Fit } what;
    QString key;
    int pixels = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    QStringList kept;
    QStringList gone;
};

TEST(KeptPictures, LetGoFirstOfWhatNobodyHoldsAndNoScreenCameBackFor)
{
    // Room for two pictures of 40 pixels, not three.
    constexpr qsizetype budget = 100;
    const auto keep = [](const char* key, int pixels = 40) {
        return Step{Step::Keep, key, pixels};
    };
    const auto hold = [](const char* key) { return Step{Step::Hold, key}; };
    const auto use = [](const char* key) { return Step{Step::Use, key}; };
    const auto fit = [](int pixels) { return Step{Step::Fit, {}, pixels}; };
    // In the first case "a" and "b" take 80 pixels and "c" would make 120, so "b", used longest
    // ago, goes and 80 remain. Where "a" goes, comes back and later meets a held "d", it is "a"
    // that makes way for "e": being on screen counts for more than having come back. When "a" and
    // "b" are both held, the new "c" stays although nobody holds it yet.
    const std::vector<Case> cases{
        {"the least recently used goes",
         {keep("a"), keep("b"), use("a"), keep("c")},
         {"a", "c"},
         {"b"}},
        {"one on screen outlives an older one that is not",
         {keep("a"), hold("a"), keep("b"), keep("c")},
         {"a", "c"},
         {"b"}},
        {"all on screen: the least recently used goes",
         {keep("a"), hold("a"), keep("b"), hold("b"), keep("c")},
         {"b", "c"},
         {"a"}},
        {"one drawn again after it went outlives those drawn once",
         {keep("a"), keep("b"), keep("c"), keep("a"), keep("d"), keep("e")},
         {"a", "e"},
         {"b", "c", "d"}},
        {"among those that came back, the least recently used goes",
         {keep("a"), keep("b"), keep("c"), keep("a"), keep("b"), keep("c")},
         {"b", "c"},
         {"a"}},
        {"one that came back but is no longer used gives way to a new screen's",
         {keep("a"), keep("b"), keep("c"), keep("a"), keep("d"), hold("d"), keep("e"), hold("e")},
         {"d", "e"},
         {"a"}},
        {"what is on screen and came back goes last",
         {keep("a"), keep("b"), keep("c"), keep("a"), hold("a"), keep("d"), fit(40)},
         {"a"},
         {"b", "c", "d"}},
        {"one larger than the budget is not kept and lets nothing go",
         {keep("a"), keep("huge", 101)},
         {"a"},
         {"huge"}},
        {"keeping a key again replaces what it held", {keep("a"), keep("a", 60)}, {"a"}, {}},
        {"room for a scene drawn elsewhere lets go in the same order",
         {keep("a"), keep("b"), keep("c"), keep("a"), fit(50)},
         {"a"},
         {"b", "c"}},
    };
    for (const Case& test : cases) {
        KeptPictures pictures(budget);
        // Copies of a QPixmap share its data, so an entry here stands for an item on screen. It is
        // held until the end of the case, as no step releases it.
        std::map<QString, QPixmap> held;
        for (const Step& step : test.steps) {
            switch (step.what) {
            case Step::Keep:
                // One row high, so that the width is the number of pixels.
                pictures.keep(step.key, QPixmap(step.pixels, 1));
                break;
            case Step::Hold:
                // The key must still be kept at this step, as the result of find() is dereferenced
                // unchecked.
                held[step.key] = *pictures.find(step.key);
                break;
            case Step::Use:
                // Looking a picture up is what counts as using it.
                pictures.find(step.key);
                break;
            case Step::Fit:
                pictures.fitIn(step.pixels);
                break;
            }
        }
        for (const QString& key : test.kept)
            EXPECT_NE(pictures.find(key), nullptr) << test.name << ": " << key.toStdString();
        for (const QString& key : test.gone)
            EXPECT_EQ(pictures.find(key), nullptr) << test.name << ": " << key.toStdString();
    }
}

TEST(KeptPictures, ForgetThatAPictureWentOnceManyOthersHaveGoneSince)
{
    // Room for two pictures of one pixel.
    KeptPictures pictures(2);
    const auto keep = [&pictures](const QString& key) { pictures.keep(key, QPixmap(1, 1)); };
    keep("menu");
    for (int other = 0; other < 1000; ++other)
        keep(QString::number(other));
    // Drawn again so long after it went, the menu is like any other picture.
    for (const QString key : {"menu", "page", "next"})
        keep(key);
    EXPECT_EQ(pictures.find("menu"), nullptr);

    // Drawn again soon after, it outlives those drawn once.
    for (const QString key : {"menu", "last"})
        keep(key);
    EXPECT_NE(pictures.find("menu"), nullptr);
    EXPECT_EQ(pictures.find("next"), nullptr);
}

} // namespace
} // namespace kavanti
