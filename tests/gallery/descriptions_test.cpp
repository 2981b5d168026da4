#include "gallery/descriptions.h"
#include "stage/label.h"
#include "support/play.h"

namespace kavanti {
namespace {

class Descriptions : public Play {};

TEST_F(Descriptions, EveryOneFitsItsScrollInEveryLanguage)
{
    startAtMenu();
    const Shell& shell = app->app().document;
    QStringList labels;
    for (int legend = 1; legend <= 21; ++legend) {
        if (legend < 21)
            labels << QString("gal%1").arg(legend);
        labels << QString("gal%1b").arg(legend);
    }
    for (const Language language : allLanguages) {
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
            ASSERT_EQ(labelsShown.size(), 2u) << label.toStdString();
            for (const Label* text : labelsShown) {
                EXPECT_FALSE(text->text().isEmpty()) << label.toStdString();
                EXPECT_TRUE(text->fits())
                    << codeOf(language).toStdString() << ' ' << text->text().toStdString();
            }
        }
        shown.discard();
    }
}

} // namespace
} // namespace kavanti
