/*
 * Leads through the views of three picture lessons and examines each after the tap that opens it.
 * see() taps, waits and inspects; tapEveryPart() works through the places a view offers,
 * inspecting after each tap; inspect() adds checks on those places to the ones of LooksPlay. The
 * steps form one path, so a button must stand in the view that the step before it opened.
 */
#include "kit/button.h"
#include "lessons/looks_play.h"

namespace kavanti {
namespace {

/// Every view of the three picture lessons, in each language and on another shape of screen.
class PictureLooks : public LooksPlay {
protected:
    void inspect()
    {
        LooksPlay::inspect();
        SCOPED_TRACE((app->screen() + " " + app->page()).toStdString());
        Stage& stage = app->app().stage;
        for (Item* item : stage.root().tree()) {
            const QString name = item->objectName();
            const QRectF box = item->stageBox();
            // A place partly outside the shown area is passed over, since sample points out there
            // could not be tapped.
            if (!item->isVisible() || dynamic_cast<Button*>(item) || !name.startsWith("btn") ||
                !stage.shownArea().contains(box))
                continue;
            // A place to tap in a drawing takes the tap itself nearly everywhere.
            int reached = 0;
            constexpr int grid = 6;
            for (int row = 0; row < grid; ++row) {
                for (int column = 0; column < grid; ++column) {
                    // Takes the middle of each cell: in a box 120 wide that is 10, 30, 50, 70, 90
                    // and 110 from the left, never the rim.
                    const QPointF point(box.left() + box.width() * (column + 0.5) / grid,
                                        box.top() + box.height() * (row + 0.5) / grid);
                    reached += stage.pointer().targetAt(point) == item ? 1 : 0;
                }
            }
            // Of 36 points at least 32 must reach the item, as 324 / 10 is cut to 32, so up to 4
            // may miss.
            EXPECT_GE(reached, grid * grid * 9 / 10) << name << " is hidden by something else";
            // The caption lets taps through, but it would hide what lay under it.
            if (app->shows("mcCaption")) {
                // The local box hides the inherited function, hence Play::. Without overlap the
                // area is 0 and passes; a place of 200 by 100 must have less than 2000 square
                // units covered.
                const QRectF under = box & Play::box("mcCaption");
                EXPECT_LT(under.width() * under.height(), box.width() * box.height() / 10)
                    << name << " lies under the caption";
            }
        }
    }

    /// Taps each place of the view, and each close-up as soon as a tap opens it, so that every
    /// pointer arrow is seen.
    void tapEveryPart()
    {
        const auto placesShown = [this] {
            std::vector<QString> places;
            for (Item* item : app->app().stage.root().tree()) {
                if (item->isVisible() && item->takesPointer() && !dynamic_cast<Button*>(item) &&
                    item->objectName().startsWith("btn"))
                    places.push_back(item->objectName());
            }
            return places;
        };
        // What shows before any tap, so that a place appearing later can be told apart as a
        // close-up.
        const std::vector<QString> atFirst = placesShown();
        QSet<QString> tapped;
        const auto untapped = [&tapped](const QString& place) { return !tapped.contains(place); };
        const auto closeUp = [&](const QString& place) {
            return untapped(place) && std::ranges::find(atFirst, place) == atFirst.end();
        };
        for (;;) {
            // Read anew each round, because a tap can open one group and close another. After
            // btnNeck, btnAdam is shown but not in atFirst, so it is tapped next, before another
            // part closes it. Each round adds a new name to tapped, and the loop ends when nothing
            // shown is left untapped.
            const std::vector<QString> shown = placesShown();
            // A close-up first, while its group is open.
            auto next = std::ranges::find_if(shown, closeUp);
            if (next == shown.end())
                next = std::ranges::find_if(shown, untapped);
            if (next == shown.end())
                return;
            tapped.insert(*next);
            app->tap(*next);
            inspect();
        }
    }

    // The default wait is long enough for a door of the house lesson, recording and animation
    // included.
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

    see("mnLesB2");
    see("btnStart");
    tapEveryPart();
    see("btnD1");
    tapEveryPart();
    see("btnD2");
    tapEveryPart();
    see("btnU4");
    tapEveryPart();
    see("btnU5");
    tapEveryPart();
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
        // The test for emptiness comes first, as front() needs a character.
        EXPECT_TRUE(!shown.isEmpty() && shown.front().isUpper()) << shown.toStdString();
        app->tap("btnHome");
    }
}

INSTANTIATE_TEST_SUITE_P(, PictureLooks, testing::ValuesIn(looksCases), nameOfCase);

} // namespace
} // namespace kavanti
