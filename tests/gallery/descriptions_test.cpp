/*
 * Checks the gallery's scroll and the texts written on it. One test unrolls a bare scroll page by
 * page and watches the size at which its parchment is wanted; the other walks through the
 * descriptions in each language and measures their labels.
 */
#include "gallery/descriptions.h"
#include "stage/label.h"
#include "stage/picture.h"
#include "support/bare_stage.h"
#include "support/play.h"

#include <set>

namespace kavanti {
namespace {

class Descriptions : public Play {};

class Scroll : public BareStage {};

TEST_F(Scroll, UnrollsWithoutDrawingItsParchmentAnewAtEveryStep)
{
    auto& scroll = stage.root().add<DescriptionScroll>(QRectF(0, 0, 1320, 304));
    scroll.gotoAndPlay("open");
    // Collects the different sizes wanted, so a single entry means that one drawing serves the
    // whole unrolling.
    std::set<std::pair<int, int>> sizes;
    int steps = 0;
    for (int page = 1; page <= DescriptionScroll::restingPage; ++page) {
        for (Item* item : scroll.tree()) {
            const auto* picture = dynamic_cast<const Picture*>(item);
            if (!picture || !picture->isVisibleTo(&scroll) ||
                picture->name() != "legends/parchment")
                continue;
            ++steps;
            if (const auto wanted = picture->wanted(QTransform(), 1))
                sizes.insert({wanted->size.width(), wanted->size.height()});
        }
        // Lets about one page's time pass, so that each round sees the next step.
        wait(Millis(1000 / Clip::pagesPerSecond));
    }
    // Guards against a check that passes because the parchment was hardly ever seen.
    EXPECT_GT(steps, 10);
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(Descriptions, EveryOneFitsItsScrollInEveryLanguage)
{
    startAtMenu();
    const Shell& shell = app->app().document;
    QStringList labels;
    for (int legend = 1; legend <= 21; ++legend) {
        // Legend 21 has just the "b" label, which makes 41 labels in all.
        if (legend < 21)
            labels << QString("gal%1").arg(legend);
        labels << QString("gal%1b").arg(legend);
    }
    for (const Language language : allLanguages) {
        // The full name is needed, as plain `Descriptions` is the test's own class here.
        auto& shown = app->app().stage.root().add<kavanti::Descriptions>(QRectF(0, 0, 1320, 280),
                                                                         shell.course(), language);
        for (const QString& label : labels) {
            shown.gotoAndPlay(label);
            std::vector<Label*> labelsShown;
            for (Item* item : shown.tree()) {
                auto* text = dynamic_cast<Label*>(item);
                if (text && text->isVisibleTo(&shown))
                    labelsShown.push_back(text);
            }
            // Two labels belong to each description; fewer or more would mean that the wrong parts
            // are shown.
            ASSERT_EQ(labelsShown.size(), 2u) << label.toStdString();
            for (const Label* text : labelsShown) {
                EXPECT_FALSE(text->text().isEmpty()) << label.toStdString();
                EXPECT_TRUE(text->fits())
                    << codeOf(language).toStdString() << ' ' << text->text().toStdString();
            }
        }
        // Taken off the stage before the next language adds its own.
        shown.discard();
    }
}

} // namespace
} // namespace kavanti
