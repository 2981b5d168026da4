#include "kit/button.h"
#include "kit/card.h"
#include "lessons/looks_play.h"

namespace kavanti {
namespace {

bool isInsideA(const Item& item, auto isKind)
{
    for (const Item* around = item.parent(); around; around = around->parent()) {
        if (isKind(around))
            return true;
    }
    return false;
}

/// Fails for a place to tap, or a hint marker, that lies even in part under a card that stands
/// over the drawing, such as the caption or the title: a child would not see all of it.
void expectNothingTappableUnderACard(Stage& stage)
{
    const auto isButton = [](const Item* item) { return dynamic_cast<const Button*>(item); };
    std::vector<const Item*> cards;
    for (Item* item : stage.root().tree()) {
        if (item->isVisible() && dynamic_cast<Card*>(item) && !isInsideA(*item, isButton))
            cards.push_back(item);
    }
    for (Item* item : stage.root().tree()) {
        const QString name = item->objectName();
        if (!item->isVisible() || isButton(item) || isInsideA(*item, isButton) ||
            !(name.startsWith("btn") || name.startsWith("hint")))
            continue;
        for (const Item* card : cards) {
            const QRectF under = item->stageBox() & card->stageBox();
            EXPECT_TRUE(under.isEmpty())
                << name << " lies under a card by " << under.width() << " × " << under.height();
        }
    }
}

/// Every view of the three picture lessons, in each language and on another shape of screen.
class PictureLooks : public LooksPlay {
protected:
    void inspect()
    {
        LooksPlay::inspect();
        SCOPED_TRACE((app->screen() + " " + app->page()).toStdString());
        Stage& stage = app->app().stage;
        expectNothingTappableUnderACard(stage);
        for (Item* item : stage.root().tree()) {
            const QString name = item->objectName();
            const QRectF box = item->stageBox();
            if (!item->isVisible() || dynamic_cast<Button*>(item) || !name.startsWith("btn") ||
                !stage.shownArea().contains(box))
                continue;
            // A place to tap in a drawing takes the tap itself nearly everywhere.
            int reached = 0;
            constexpr int grid = 6;
            for (int row = 0; row < grid; ++row) {
                for (int column = 0; column < grid; ++column) {
                    const QPointF point(box.left() + box.width() * (column + 0.5) / grid,
                                        box.top() + box.height() * (row + 0.5) / grid);
                    reached += stage.pointer().targetAt(point) == item ? 1 : 0;
                }
            }
            EXPECT_GE(reached, grid * grid * 9 / 10) << name << " is hidden by something else";
            // The caption lets taps through, but it would hide what lay under it.
            if (app->shows("mcCaption")) {
                const QRectF under = box & Play::box("mcCaption");
                EXPECT_LT(under.width() * under.height(), box.width() * box.height() / 10)
                    << name << " lies under the caption";
            }
        }
    }

    void see(const QString& button, Millis wait = 3500ms)
    {
        app->tap(button);
        app->wait(wait);
        inspect();
    }
};

TEST_P(PictureLooks, NothingIsClippedHiddenOrOutOfReach)
{
    startLooking();
    app->tap("mnLesson");
    app->wait(3s);

    // Each view with each of its groups open.
    const auto openGroups = [this](const QStringList& openers) {
        for (const QString& opener : openers) {
            app->tap(opener);
            inspect();
        }
    };
    see("mnLesB2");
    see("btnStart");
    openGroups({"btnNeck", "btnMouth"});
    see("btnD1");
    openGroups({"btnHandL", "btnStomach"});
    see("btnD2");
    openGroups({"btnLegL"});
    see("btnU4");
    openGroups({"btnHandR4", "btnStomach4"});
    see("btnU5");
    openGroups({"btnNeck3", "btnMouth2"});
    see("btnD6");
    see("btnD2");
    see("btnD4");
    app->tap("btnHome");

    see("mnLesB3");
    see("btnStart");
    for (const QString button :
         {"btnDoorHouse", "btnDoorParlour", "btnDoorBackyard", "btnBackBackyard", "btnDoorKitchen",
          "btnBackKitchen", "btnDoorBathroom", "btnBackBathroom", "btnDoorToilet", "btnBackToilet",
          "btnDoorBedroom", "btnBackBedroom", "btnBackPassage2"})
        see(button);
    app->tap("btnHome");

    see("mnLesC4");
    see("btnStart");
    for (int step = 0; step < 10; ++step)
        see("btnEnvtL", 1s);
}

TEST_P(PictureLooks, EveryViewIsTitledWithACapital)
{
    startLooking();
    app->tap("mnLesson");
    app->wait(3s);
    for (const auto& [tile, title] : {std::pair{"mnLesB2", "mcTitleBp2"},
                                      {"mnLesB3", "mcTitleIt"},
                                      {"mnLesC4", "mcTitlePla2"}}) {
        app->tap(tile);
        app->tap("btnStart");
        const QString shown = text(title);
        EXPECT_TRUE(!shown.isEmpty() && shown.front().isUpper()) << shown.toStdString();
        app->tap("btnHome");
    }
}

INSTANTIATE_TEST_SUITE_P(, PictureLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
