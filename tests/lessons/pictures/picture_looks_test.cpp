#include "kit/button.h"
#include "kit/card.h"
#include "lessons/looks_play.h"

namespace kavanti {
namespace {

/// Every view of the three picture lessons, in each language and on another shape of screen.
class PictureLooks : public LooksPlay {
protected:
    enum class Cards { Unchecked, KeepClear };

    /// Whether the views now walked keep every place to tap clear of their cards.
    Cards cards_ = Cards::Unchecked;

    void inspect()
    {
        LooksPlay::inspect();
        SCOPED_TRACE((app->screen() + " " + app->page()).toStdString());
        Stage& stage = app->app().stage;
        if (cards_ == Cards::KeepClear)
            expectNothingToTapUnderACard(stage);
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

    /// A card hides what lies under it, though it lets taps through: no place to tap, and no
    /// marker of one, may stand there.
    static void expectNothingToTapUnderACard(Stage& stage)
    {
        std::vector<Item*> cards;
        std::vector<Item*> tappable;
        for (Item* item : stage.root().tree()) {
            if (!item->isVisible())
                continue;
            if (dynamic_cast<Card*>(item))
                cards.push_back(item);
            else if (item->takesPointer() || item->objectName().startsWith("hint"))
                tappable.push_back(item);
        }
        for (Item* card : cards) {
            for (Item* item : tappable) {
                if (card->isAncestorOf(item) || item->isAncestorOf(card))
                    continue;
                const QRectF under = item->stageBox() & card->stageBox();
                EXPECT_TRUE(under.isEmpty())
                    << item->objectName() << " lies under a card: " << under.width() << " x "
                    << under.height();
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
    cards_ = Cards::KeepClear;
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
    cards_ = Cards::Unchecked;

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

INSTANTIATE_TEST_SUITE_P(, PictureLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
