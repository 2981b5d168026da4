/*
 * Follows a child through the tones lesson by buttons, swipes and taps, and checks that timers and
 * sounds of a page end with it. Most tests start with reach, which leads from the main menu to a
 * page and empties the sound log, so later checks hear only what the test itself caused. Expected
 * times are worked out from the lengths of the recordings.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

class Tones : public LessonPlay {
protected:
    /// Opens a section of the tones lesson, starts it and goes `forward` pages on.
    void reach(const QString& choice, int forward = 0)
    {
        // With forward at 0 the section's intro page stays open; 1 taps only Start; 10 taps Start
        // and then Forward nine times, which ends on do10.
        open("mnLesA2");
        app->tap(choice);
        if (forward > 0)
            app->tap("btnStart");
        for (int page = 1; page < forward; ++page)
            app->tap("btnForward");
        sounds();
    }
};

struct Leaving {
    // Either one of the two swipe phrases tested for below or the name of a button to tap.
    QString way;
    QString reached;
};

class LeavingDuringTheWait : public Tones, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingDuringTheWait, EndsThePageTimerSoNoStaleTimerMovesTheLesson)
{
    const auto& [way, reached] = GetParam();
    reach("mcAutoPlay1");
    app->tap("btnStart");
    waitFor("do5");
    // Stops about halfway through the 1000 ms that do5 waits after its word, while its timer is
    // running.
    app->wait(lengthOf("objects/peanuts.mp3") + 500ms);

    if (way == "swipe right")
        app->swipe(Swipe::Right);
    else if (way == "swipe left")
        app->swipe(Swipe::Left);
    else
        app->tap(way);
    EXPECT_EQ(app->page(), reached);
    // The timer of do5 would have fired within this.
    app->wait(900ms);
    // The new page can't have moved on by itself yet, since its own word and 1000 ms delay take
    // longer than this wait.
    EXPECT_EQ(app->page(), reached);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingDuringTheWait,
                         testing::Values(Leaving{"btnBack", "do4"}, Leaving{"btnForward", "do6"},
                                         Leaving{"swipe right", "do4"},
                                         Leaving{"swipe left", "do6"},
                                         Leaving{"btnHome", "intro"}));

TEST_F(Tones, SwipesActOnlyWithinEachSectionsOwnRange)
{
    struct Case {
        QString choice;
        int forward;
        Swipe way;
        QString shown;
    };
    // The sections differ at their first page: a swipe right leads from do1 to do and from mi1 to
    // mi, but re1 stays. In the first section 11 steps reach the gift page, where a swipe right
    // does nothing.
    const std::vector<Case> cases{
        {"mcReadMyself1", 0, Swipe::Right, "do"},
        {"mcReadMyself1", 0, Swipe::Left, "do1"},
        {"mcReadMyself1", 1, Swipe::Right, "do"},
        {"mcReadMyself1", 10, Swipe::Left, "gift_do"},
        {"mcReadMyself1", 11, Swipe::Right, "gift_do"},
        {"mcReadMyself2", 1, Swipe::Right, "re1"},
        {"mcReadMyself2", 2, Swipe::Right, "re1"},
        {"mcReadMyself2", 6, Swipe::Right, "re5"},
        {"mcReadMyself3", 1, Swipe::Right, "mi"},
        {"mcReadMyself3", 6, Swipe::Right, "mi5"},
        {"mcReadMyself3", 6, Swipe::Left, "gift_mi"},
        {"mcReadMyself3", 0, Swipe::Up, "mi"},
    };
    for (const auto& [choice, forward, way, shown] : cases) {
        // Each case opens the lesson anew, so no page or mode carries over from the one before.
        reach(choice, forward);
        app->swipe(way);
        EXPECT_EQ(app->page(), shown) << choice.toStdString() << " +" << forward;
    }

    // On the lesson's intro, neither swipe may enter a section.
    open("mnLesA2");
    app->swipe(Swipe::Left);
    app->swipe(Swipe::Right);
    EXPECT_EQ(app->page(), "intro");
}

TEST_F(Tones, ReadMyselfNeverMovesOnAndTheIntroAlwaysSetsIt)
{
    // Auto-play is chosen first, so the later choice has a mode to replace.
    reach("mcAutoPlay1", 1);
    taps({"btnHome", "mcReadMyself1", "btnStart"});
    app->wait(20s);
    EXPECT_EQ(app->page(), "do1");
}

TEST_F(Tones, ARepeatDuringTheWaitDoesNotPutOffTheNextPage)
{
    reach("mcAutoPlay1");
    app->tap("btnStart");
    sounds();
    // The moment the first word ends. The waits below aim at fixed times counted from it, so time
    // spent in between doesn't shift them.
    const Millis end = now() + lengthOf("objects/bottle.mp3");
    app->wait(end + 300ms - now());
    app->tap("btnRepeat");
    app->wait(end + 1000ms - now());
    EXPECT_EQ(app->page(), "do2");
    // The repeat starts 300 ms into the delay, yet the page turns at 1000 ms and cuts the repeated
    // word after 700 ms.
    EXPECT_THAT(sounds(), ElementsAre(Heard{end + 300ms, "objects/bottle.mp3"},
                                      Heard{end + 1000ms, "stopped objects/bottle.mp3"},
                                      Heard{end + 1000ms, "objects/shoe.mp3"}));
}

TEST_F(Tones, ATapOnThePictureSpeaksTheTonesAndCutsTheWordSoNothingMovesOn)
{
    reach("mcAutoPlay1");
    app->tap("btnStart");
    EXPECT_TRUE(app->shows("hintDo"));
    app->wait(200ms);
    app->tap("btnObject");
    EXPECT_THAT(started(), ElementsAre("objects/bottle.mp3", "tones/doSnd1.mp3"));
    EXPECT_FALSE(app->shows("hintDo"));
    // The word was cut before its end, so the delay that turns the page never started.
    app->wait(20s);
    EXPECT_EQ(app->page(), "do1");

    // Back on the first page, the hint stays away.
    taps({"btnForward", "btnBack"});
    EXPECT_FALSE(app->shows("hintDo"));
}

TEST_F(Tones, EveryEntryOfTheGiftPagePaysAgainWithTheJingleAndTheDefaultTogether)
{
    reach("mcReadMyself2", 5);
    app->tap("btnForward");
    const Millis at = now();
    // Other events may be in the log too; what counts is that both sounds start at the same
    // moment.
    EXPECT_THAT(sounds(),
                testing::IsSupersetOf({Heard{at, "gameEnd2"}, Heard{at, "alphabet/default.mp3"}}));
    EXPECT_EQ(text("txtAward"), "+100");

    // Leaves the default recording still playing, so that going back has something to stop.
    app->wait(300ms);
    taps({"btnBack", "btnForward"});
    // Entering the gift page a second time pays another 100; the restart below brings a third.
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "200");
    EXPECT_THAT(sounds(), testing::Contains(Heard{now(), "stopped alphabet/default.mp3"}));

    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "re");
    // Start leads to re1, four taps on to re5, and the fifth to the gift page.
    taps({"btnStart", "btnForward", "btnForward", "btnForward", "btnForward", "btnForward"});
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "300");

    // The game opens with the gift page's sounds still playing.
    sounds();
    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), "wd2");
    for (const Heard& heard : sounds())
        EXPECT_FALSE(heard.sound.startsWith("stopped")) << heard.sound.toStdString();
}

TEST_F(Tones, GoingAwayStopsTheWordAndThePageWaitsUntilTheChildGoesOn)
{
    reach("mcAutoPlay1");
    app->tap("btnStart");
    sounds();
    app->wait(200ms);
    // Tells the lesson that the app has gone to the background, without any tap.
    app->world().deactivated.notify();
    EXPECT_THAT(sounds(), ElementsAre(Heard{now(), "stopped objects/bottle.mp3"}));
    app->wait(20s);
    EXPECT_EQ(app->page(), "do1");

    // Once the word is heard to its end, auto-play takes up again: the page turns after the usual
    // 1000 ms.
    app->tap("btnRepeat");
    app->wait(lengthOf("objects/bottle.mp3") + 1000ms);
    EXPECT_EQ(app->page(), "do2");
}

TEST_F(Tones, HomeOnTheIntroLeadsBackToTheLessonMenu)
{
    open("mnLesA2");
    app->tap("btnHome");
    EXPECT_EQ(app->screen(), "lessonmenu");
    // Leaving also records which home button was used, under the tones lesson's own name.
    EXPECT_EQ(app->app().document.notes().txtHomeBtn, "btnHomeTonesMenu");
}

} // namespace
} // namespace kavanti
