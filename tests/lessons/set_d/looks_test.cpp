#include "kit/button.h"
#include "lessons/set_d/set_d_play.h"

namespace kavanti {
namespace {

/// Every page of set D, in each language and on another shape of screen.
class SetDLooks : public SetDPlay,
                  public testing::WithParamInterface<std::pair<const char*, QSize>> {
protected:
    void inspect()
    {
        SCOPED_TRACE((app->screen() + " " + app->page()).toStdString());
        Stage& stage = app->app().stage;
        for (Item* item : stage.root().tree()) {
            if (const auto* label = dynamic_cast<Label*>(item); label && label->isVisible()) {
                EXPECT_TRUE(label->fits()) << label->text();
            }
            if (const auto* picture = dynamic_cast<Picture*>(item);
                picture && picture->isVisible() && !picture->name().isEmpty()) {
                EXPECT_TRUE(findAssets().exists("pictures/" + picture->name() + ".svg"))
                    << picture->name();
            }
            if (!dynamic_cast<Button*>(item) || !item->isVisible())
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            const QRectF button = item->stageBox();
            EXPECT_GE(std::min(button.width(), button.height()), Button::smallest);
            EXPECT_TRUE(stage.shownArea().contains(button));
            const QRectF inner = button.adjusted(1, 1, -1, -1);
            for (const QPointF corner :
                 {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
                // A hint marker lies over what it points at, and does what it does.
                const Item* target = stage.pointer().targetAt(corner);
                EXPECT_TRUE(target == item || target->objectName().startsWith("hint"));
            }
        }
    }

    /// Each page of the section, from its intro page to its gift page.
    void walkSection(const QString& tile)
    {
        app->tap(tile);
        inspect();
        app->tap("mcReadMyself1");
        app->wait(1s);
        inspect();
        if (app->shows("btnStart"))
            app->tap("btnStart");
        while (app->page() != "gift") {
            app->wait(1s);
            inspect();
            app->tap("btnForward");
        }
        inspect();
        app->tap("btnHome");
    }

    void walkRhyme()
    {
        app->tap("mcRhyme");
        for (int second = 0; second < 30 && app->page() != "rhyme_gift"; second += 3) {
            app->wait(3s);
            inspect();
        }
        EXPECT_EQ(app->page(), "rhyme_gift");
    }
};

TEST_P(SetDLooks, NothingIsClippedMissingOrOutOfReach)
{
    const auto [lingo, size] = GetParam();
    store("userlang.lingo=" + QString(lingo));
    store("anduserdetails.username=Ọlá");
    store("anduseremail.email=home@example.org");
    start(size);
    app->wait(2s);
    for (const QString tile : {"mnLesD1", "mnLesD2", "mnLesD3", "mnLesD4", "mnLesD5"}) {
        app->tap("mnLesson");
        walkSection(tile);
        if (tile == "mnLesD1" || tile == "mnLesD2")
            walkRhyme();
        inspect();
        app->tap("btnHome");
        if (app->page() == "intro")
            app->tap("btnHome");
        app->tap("btnHomeLesson");
    }
}

INSTANTIATE_TEST_SUITE_P(, SetDLooks,
                         testing::Values(std::pair{"en", QSize(1280, 720)},
                                         std::pair{"po", QSize(1024, 768)},
                                         std::pair{"sp", QSize(1680, 720)}),
                         [](const auto& test) { return std::string(test.param.first); });

} // namespace
} // namespace kavanti
