#include "stage/clip.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

class Clips : public BareStage {
protected:
    Clip& clip = stage.root().add<Clip>();
};

TEST_F(Clips, PlayTwentyFourPagesASecondUntilStoppedOrAtTheEnd)
{
    clip.fillTo(48);
    clip.addPage("halt", [&](Visit&) { clip.stop(); });
    clip.fillTo(60);

    clip.gotoAndPlay(1);
    wait(999ms);
    EXPECT_EQ(clip.pageName(), "24");
    wait(1ms);
    EXPECT_EQ(clip.pageName(), "25");
    wait(10s);
    EXPECT_EQ(clip.pageName(), "halt");

    clip.gotoAndPlay("halt");
    wait(10s);
    EXPECT_EQ(clip.page(), 60);
    EXPECT_FALSE(stage.clock().nextDue());
}

TEST_F(Clips, KeepAPaceOfTheirOwn)
{
    clip.fillTo(40);
    clip.setPageRate(14);

    clip.gotoAndPlay(1);
    wait(999ms);
    EXPECT_EQ(clip.page(), 14);
    wait(1ms);
    EXPECT_EQ(clip.page(), 15);
    // Counted from the start, so that 1/14 s never rounds its way off the pace.
    wait(1s);
    EXPECT_EQ(clip.page(), 29);
}

TEST_F(Clips, LeavingAPageEndsItsTimersAndObjectsButStayingRunsNothingAgain)
{
    QPointer<Item> object;
    clip.addPage("first", [&](Visit& visit) {
        log << "set-up";
        object = &visit.add<Item>(QRectF(0, 0, 100, 100));
        object->onTap([&] {
            clip.gotoAndStop("second");
            log << (object ? "still there" : "destroyed too early");
        });
        visit.after(1s, note("stale timer"));
    });
    clip.addPage("second");

    clip.gotoAndStop("first");
    clip.gotoAndStop("first");
    clip.gotoAndStop("no such page");
    stage.pointer().press({50, 50});
    stage.pointer().release();

    EXPECT_TRUE(object.isNull());
    wait(2s);
    EXPECT_THAT(log, ElementsAre("set-up", "still there"));
}

TEST_F(Clips, AScriptThatMovesOnFinishesFirstAndLeavesNothingBehind)
{
    clip.addPage({}, [&](Visit& visit) {
        clip.gotoAndStop(2);
        visit.after(1s, note("stale timer"));
        log << "first";
    });
    clip.addPage({}, [&](Visit&) { log << "second"; });

    clip.gotoAndStop(1);
    wait(2s);

    EXPECT_THAT(log, ElementsAre("first", "second"));
}

} // namespace
} // namespace kavanti
