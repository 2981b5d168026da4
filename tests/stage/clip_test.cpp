/*
 * Plays clips on the stage's own clock, which moves on when a test calls wait(), and checks which
 * page shows and what its script has done. Entering a page runs its script with a Visit, whose
 * timers and objects end when the page is left or entered anew. Scripts capture the test's locals
 * by reference, so those locals must outlive the last wait().
 */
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

    // After 999 ms at 24 pages a second the clip is 23.976 pages past page 1, so page 24 still
    // shows. "halt" is page 49, reached after 2 s.
    clip.gotoAndPlay(1);
    wait(999ms);
    EXPECT_EQ(clip.pageName(), "24");
    wait(1ms);
    EXPECT_EQ(clip.pageName(), "25");
    wait(10s);
    EXPECT_EQ(clip.pageName(), "halt");

    clip.gotoAndPlay(50);
    wait(10s);
    EXPECT_EQ(clip.page(), 60);
    EXPECT_FALSE(stage.clock().nextDue());
}

// Asking again for the page already shown: to stop there is no new entry, but to play from it
// enters it anew, as a second tap on a gallery tile replays its description and stops on it.
struct AskingAgain {
    const char* what;
    std::function<void(Clip&)> ask;
    int setUps; ///< of the page "halt", counting the first entry
    QString pageAfter;
    qsizetype timersRun; ///< one visit's timer at most: a new entry ends the last one's
};

class ClipAskedAgain : public BareStage, public testing::WithParamInterface<AskingAgain> {};

TEST_P(ClipAskedAgain, EntersTheShownPageAnewOnlyToPlayFromIt)
{
    Clip& clip = stage.root().add<Clip>();
    int setUps = 0;
    clip.addPage("before");
    clip.addPage("halt", [&](Visit& visit) {
        ++setUps;
        clip.stop();
        visit.after(1s, [&] { log << "timer of halt"; });
    });
    clip.addPage("after");
    // Asking to play from its own page must not enter that page again from within its script, or
    // this would loop forever; the clip plays on to "end" instead.
    clip.addPage("loop", [&](Visit&) { clip.gotoAndPlay("loop"); });
    clip.addPage("end", [&](Visit&) { clip.stop(); });

    // "before" lasts 1/24 s, so "halt" is entered at about 42 ms and its timer is due at about
    // 1042 ms. The request comes at 600 ms, while that timer is still pending; a new entry then
    // sets one due at 1600 ms.
    clip.gotoAndPlay("before");
    wait(100ms);
    ASSERT_EQ(clip.pageName(), "halt");
    wait(500ms);
    GetParam().ask(clip);
    wait(10s);

    EXPECT_EQ(setUps, GetParam().setUps);
    EXPECT_EQ(clip.pageName(), GetParam().pageAfter);
    EXPECT_EQ(log.size(), GetParam().timersRun);
}

INSTANTIATE_TEST_SUITE_P(
    Clips, ClipAskedAgain,
    testing::Values(AskingAgain{"stop there", [](Clip& c) { c.gotoAndStop("halt"); }, 1, "halt", 1},
                    AskingAgain{"play from it", [](Clip& c) { c.gotoAndPlay("halt"); }, 2, "halt",
                                1},
                    AskingAgain{"play from it twice",
                                [](Clip& c) {
                                    c.gotoAndPlay("halt");
                                    c.gotoAndPlay("halt");
                                },
                                3, "halt", 1},
                    AskingAgain{"play from a page that plays itself",
                                [](Clip& c) { c.gotoAndPlay("loop"); }, 1, "end", 0}),
    [](const auto& info) {
        // GoogleTest allows no spaces in the name of a parameterised test.
        QString name = info.param.what;
        return name.replace(' ', '_').toStdString();
    });

TEST_F(Clips, KeepAPaceOfTheirOwn)
{
    clip.fillTo(40);
    clip.setPageRate(14);

    // A page lasts 71.43 ms here. Rounded to 71 ms, 14 pages would take 994 ms and page 15 would
    // show too early, at 999 ms.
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
            // This leaves the page that owns the tapped object, so the object must outlive its
            // running handler and go afterwards.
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
        // Set after the request to move on, this timer still belongs to the visit being left and
        // ends with it.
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
