/*
 * Drives a lesson screen on a bare stage, with a small shell in place of the app and a lesson made
 * up for the tests. Taps and swipes go in through the stage's pointer, time passes only through
 * wait, and results are read from the page name, the visible items and what the shell recorded.
 * The made-up lesson brings together an intro page that passes, a recording that can't be loaded,
 * a longer delay and a part of its own.
 */
#include "kit/shell.h"
#include "lessons/lesson_screen.h"
#include "platform/desktop/desktop.h"
#include "sound/recording.h"
#include "support/bare_stage.h"

#include <QTemporaryDir>

namespace kavanti {
namespace {

/// Only what a lesson asks of the app around it.
class LessonShell : public Shell {
public:
    explicit LessonShell(Stage& stage)
        : course_(findAssets()),
          mixer_(stage.clock(), findAssets().filePath("sounds"), Output::Kind::Loopback),
          user_(Folder(folder_.path()), "anduserdetails"), progress_(user_)
    {
        // Collects each sound as it starts; tests clear the list just before the step they want to
        // hear.
        heard_ = mixer_.started.subscribe([this](const Sound& sound) { heard << sound; });
    }

    // Only notes the label, so a test can see which screen was asked for while the lesson stays in
    // place.
    void showScreen(const QString& label) override { shown << label; }
    void playClickMn() override {}
    std::optional<Language> lingo() const override { return Language::English; }
    const Course& course() const override { return course_; }
    Mixer& mixer() override { return mixer_; }
    Progress& progress() override { return progress_; }
    Notes& notes() override { return notes_; }
    std::mt19937& random() override { return random_; }

    QStringList heard;
    QStringList shown;

private:
    // Members are built in the order declared: the folder must exist before the record in it, and
    // the record before the progress that uses it.
    QTemporaryDir folder_;
    Course course_;
    Mixer mixer_;
    Record user_;
    Progress progress_;
    Notes notes_;
    std::mt19937 random_;
    // Declared last and so destroyed first, before the mixer it listens to.
    Subscription heard_;
};

LessonPage page(const Sound& sound, Millis delay = 1000ms, bool secondRepeat = false)
{
    return {.chain = {sound}, .kind = {}, .delay = delay, .secondRepeat = secondRepeat};
}

/// A section that the intro page passes through, as some lessons of other sets have, with a
/// recording that can't be loaded and a page that waits longer.
LessonDefinition passingLesson()
{
    // Three pages follow the intro page, named all1 to all3, then the gift. The ranges let a swipe
    // go on from pages 1 to 3 but back only from page 2, so nothing leads back to the intro page.
    return {.set = Set::C,
            .backdrop = "fields",
            .textId = "topic.family",
            .title = "objects/bell.mp3",
            .homeNote = "btnHomeTest",
            .sections = {{
                .name = "all",
                .at = 10,
                .textId = "topic.family",
                .intro = IntroKind::Passes,
                .pages = {page("objects/shoe.mp3"), page("objects/none.mp3"),
                          page("objects/cow.mp3", 1400ms, true)},
                .gift = "gift",
                .giftSounds = {"alphabet/default.mp3", builtin::gameEnd2},
                .game = "fam",
                .swipes = Swipes{.back = {2, 4}, .next = {1, 3}},
                .firstBack = FirstBack::Absent,
                .restart = Restart::ToFirstPage,
            }},
            .ownParts = {{
                .label = "rhyme",
                .at = 30,
                .choice = "mcRhyme",
                .textId = "topic.days",
                .picture = "topics/days",
                // A part that plays for a while by itself, then ends.
                .kind = [](PageHost& host) { host.visit().after(3s, [&host] { host.finish(); }); },
                .game = "day",
            }}};
}

class Engine : public BareStage {
protected:
    // Added in the constructor's body, when both the stage of the base class and the shell have
    // been built.
    Engine() { screen_ = &stage.root().add<LessonScreen>(shell, passingLesson()); }

    // Hidden items are passed over, so a null result means that the child sees nothing of that
    // name.
    Item* find(const QString& name)
    {
        for (Item* item : stage.root().tree()) {
            if (item->objectName() == name && item->isVisible())
                return item;
        }
        return nullptr;
    }

    void tap(const QString& name)
    {
        Item* item = find(name);
        // If the item isn't shown, this fails the test and returns before any press is sent.
        ASSERT_TRUE(item) << name.toStdString();
        const QPointF point = item->stageBox().center();
        // Press and release are handled as two separate inputs, as a real tap would arrive.
        stage.handle([&] { stage.pointer().press(point); });
        stage.handle([&] { stage.pointer().release(); });
    }

    QString page() const { return screen_->pageName(); }

    static Millis lengthOf(const Sound& sound)
    {
        return decode(findAssets().filePath("sounds/" + sound)).value().length();
    }

    LessonShell shell{stage};
    Clip* screen_ = nullptr;
};

TEST_F(Engine, AnIntroPageThatPassesLeadsStraightOnAndNothingLeadsBackToIt)
{
    tap("mcAutoPlay1");
    EXPECT_EQ(page(), "all");
    EXPECT_FALSE(find("btnStart"));
    // The extra millisecond carries the clock past the page's time even if the division leaves a
    // fraction.
    wait(Millis(1000 / Clip::pagesPerSecond + 1));
    EXPECT_EQ(page(), "all1");
    EXPECT_FALSE(find("btnBack"));
    stage.handle([&] { stage.pointer().swiped.notify(Swipe::Right); });
    EXPECT_EQ(page(), "all1");
}

TEST_F(Engine, ARecordingThatCannotBeLoadedLeavesThePageWaitingForTheChild)
{
    tap("mcAutoPlay1");
    wait(100ms);
    // The 100 ms above let the intro page pass; this covers the word and the delay after it.
    wait(lengthOf("objects/shoe.mp3") + 1000ms);
    ASSERT_EQ(page(), "all2");
    // The recording never plays to an end, so the delay that would turn the page never begins.
    wait(20s);
    EXPECT_EQ(page(), "all2");
    tap("btnForward");
    EXPECT_EQ(page(), "all3");
}

TEST_F(Engine, APageOfItsOwnDelayAndTheSecondRepeatButton)
{
    tap("mcAutoPlay1");
    wait(100ms);
    tap("btnForward");
    tap("btnForward");
    shell.heard.clear();
    tap("btnRepeat2");
    EXPECT_EQ(shell.heard, QStringList{"objects/cow.mp3"});

    // This page waits 1400 ms where the others wait 1000, so it still stands at 1399 ms and gives
    // way one millisecond later.
    wait(lengthOf("objects/cow.mp3") + 1399ms);
    EXPECT_EQ(page(), "all3");
    wait(1ms);
    EXPECT_EQ(page(), "gift");
}

TEST_F(Engine, TheGiftSoundsStartInTheirOrderAndRestartLeadsToTheFirstPage)
{
    tap("mcReadMyself1");
    wait(100ms);
    stage.handle([&] { stage.pointer().swiped.notify(Swipe::Left); });
    stage.handle([&] { stage.pointer().swiped.notify(Swipe::Left); });
    // Two swipes have led to all3; clearing here leaves only the gift page's sounds from the
    // third.
    shell.heard.clear();
    stage.handle([&] { stage.pointer().swiped.notify(Swipe::Left); });
    EXPECT_EQ(page(), "gift");
    // The parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(shell.heard, (QStringList{"alphabet/default.mp3", builtin::gameEnd2}));
    EXPECT_EQ(shell.progress().txtPoints(), "100");

    tap("btnRestart");
    // The section restarts on its first page, not on the intro page all.
    EXPECT_EQ(page(), "all1");
    tap("btnHome");
    // The first tap leads to the lesson's intro, and only the second leaves the lesson.
    tap("btnHome");
    EXPECT_EQ(shell.shown, QStringList{screen::lessonMenu});
    EXPECT_EQ(shell.notes().txtHomeBtn, "btnHomeTest");
}

TEST_F(Engine, APartOfItsOwnIsChosenOnTheIntroAndEndsOnItsOwnGiftPage)
{
    tap("mcRhyme");
    EXPECT_EQ(page(), "rhyme");
    shell.heard.clear();
    // The part finishes itself after 3 s, with no tap, and that brings its gift page.
    wait(3s);
    EXPECT_EQ(page(), "rhyme_gift");
    EXPECT_EQ(shell.heard, QStringList{builtin::gameEnd2});
    EXPECT_EQ(shell.progress().txtPoints(), "100");

    tap("btnRestart");
    EXPECT_EQ(page(), "rhyme");
    wait(3s);
    tap("btnHome");
    EXPECT_EQ(page(), "intro");
    // Longer than the part's 3 s, so a timer left over from it would show.
    wait(5s);
    EXPECT_EQ(page(), "intro");
}

} // namespace
} // namespace kavanti
