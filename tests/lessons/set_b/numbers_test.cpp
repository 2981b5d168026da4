/*
 * Plays the numbers lesson, whose fifty pages fall into five ranges of ten, in read-myself mode
 * and once in auto-play. It checks that a page's numeral, word and count of things agree, that the
 * repeat buttons speak, and that a range ends on its own gift page and game. Range r begins at
 * number 10 * r - 9, so range 5 opens on num41.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

class Numbers : public LessonPlay {
protected:
    /// Opens the lesson on the first lesson page of range `r`, in read-myself mode.
    void openRange(int r)
    {
        open("mnLesB1");
        app->tap("mcReadMyself" + QString::number(r));
        app->tap("btnStart");
    }

    int counters()
    {
        const std::vector<Sight> all = app->look();
        // Counts by exact name, using the projection to compare a sight's name and not the whole
        // sight.
        return static_cast<int>(
            std::ranges::count(all, QString("counter"), [](const Sight& one) { return one.name; }));
    }
};

TEST_F(Numbers, ShowEachNumberAsNumeralWordAndThatManyThings)
{
    const std::vector<std::tuple<int, int, QString>> cases{
        {1, 1, "oókan"}, {2, 11, "oókànlá"}, {5, 41, "oókànlélógójì"}};
    for (const auto& [r, number, yoruba] : cases) {
        openRange(r);
        EXPECT_EQ(app->page(), "num" + QString::number(number));
        EXPECT_EQ(text("txtNumeral"), QString::number(number));
        EXPECT_EQ(counters(), number);
        // The caption's first line is the Yoruba word; what follows it is not compared.
        EXPECT_EQ(text("mcCaption").split(u'\n').value(0), yoruba);
    }
    // Nine taps lead from 41, where the last case stopped, to 50.
    for (int n = 2; n <= 10; ++n)
        app->tap("btnForward");
    EXPECT_EQ(app->page(), "num50");
    EXPECT_EQ(counters(), 50);
}

TEST_F(Numbers, GiveBothRepeatButtonsTheNumberAgain)
{
    openRange(3);
    for (const QString button : {"btnRepeat", "btnRepeat2"}) {
        app->wait(3s);
        sounds();
        app->tap(button);
        EXPECT_EQ(started(), QStringList{"numbers/twentyone.mp3"}) << button.toStdString();
    }
}

TEST_F(Numbers, LeadFromEachGiftToTheGameOfItsRangeWithTheJingleAlone)
{
    openRange(4);
    for (int n = 1; n < 10; ++n)
        app->tap("btnForward");
    sounds();
    app->tap("btnForward");
    EXPECT_EQ(app->page(), "gift4");
    EXPECT_EQ(started(), QStringList{builtin::gameEnd2});
    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), "num4");
}

TEST_F(Numbers, LeaveNoTimerBehindWhenASwipeGoesBackDuringTheWait)
{
    open("mnLesB1");
    app->tap("mcAutoPlay1");
    app->tap("btnStart");
    waitFor("num2");
    // Stops halfway through the second of waiting that follows the recording, so that the second
    // page's timer still has 500ms to run.
    app->wait(lengthOf("numbers/two.mp3") + 500ms);
    app->swipe(Swipe::Right);
    EXPECT_EQ(app->page(), "num1");
    // The old timer would have fired by now, while the first page, with its recording and a full
    // second to wait, is not yet due to turn.
    app->wait(700ms);
    EXPECT_EQ(app->page(), "num1") << "the second page's timer ended with its page";
    waitFor("num2");
    EXPECT_EQ(app->page(), "num2");
}

} // namespace
} // namespace kavanti
