/*
 * Plays two lessons of set A and checks their captions, hint markers and order of recordings. An
 * alphabet page speaks in a chain, first the letter and then its object, and the caption waits for
 * the object; taps and page changes break that chain. Both suites are aliases of one fixture, so
 * they differ in name and not in set-up, and each test opens its own lesson.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

using Alphabet = LessonPlay;
using FirstSentences = LessonPlay;

TEST_F(Alphabet, TheWordShowsOnlyOnceTheLetterHasSpoken)
{
    open("mnLesA1", "po");
    taps({"mcReadMyself1", "btnStart"});
    EXPECT_FALSE(app->shows("mcCaption"));
    EXPECT_EQ(page("mcLetter"), "1");
    EXPECT_EQ(text("mcLetter"), "A");

    app->wait(lengthOf("letter/a.mp3"));
    EXPECT_EQ(text("mcCaption"), "agogo\nsino");
    // Far longer than the chain needs, to show that read-myself mode does not turn the page by
    // itself.
    app->wait(10s);
    EXPECT_EQ(app->page(), "all1");
    EXPECT_THAT(started(), ElementsAre("alphabet/default.mp3", "letter/a.mp3", "objects/bell.mp3"));
}

TEST_F(Alphabet, LetterAndObjectTapsSpeakAloneAndEndTheChain)
{
    open("mnLesA1");
    taps({"mcAutoPlay3", "btnStart"});
    sounds();
    // The letter is still speaking, so the tap that follows cuts the page's own chain before the
    // object's turn.
    app->wait(100ms);

    // Each tap on the letter changes its case, B to b and back, and speaks it again without going
    // on to the object.
    app->tap("mcLetter");
    EXPECT_EQ(text("mcLetter"), "b");
    app->tap("mcLetter");
    EXPECT_EQ(text("mcLetter"), "B");
    EXPECT_FALSE(app->shows("mcCaption"));
    app->tap("btnObject");
    EXPECT_EQ(text("mcCaption"), "bààlúù\naeroplane");

    // Auto-play waits, since no chain ended.
    app->wait(20s);
    EXPECT_EQ(app->page(), "con1");
    EXPECT_THAT(started(), ElementsAre("letter/b.mp3", "letter/b.mp3", "objects/aeroplane.mp3"));

    // Repeat starts the whole chain afresh, and its end lets auto-play move on. The log therefore
    // closes with the letter of con2, which speaks as that page is entered.
    app->tap("btnRepeat");
    waitFor("con2");
    EXPECT_THAT(started(), ElementsAre("letter/b.mp3", "objects/aeroplane.mp3", "letter/d.mp3"));
}

TEST_F(Alphabet, HintMarkersOfAllLettersAreTappedThoseOfVowelsLetTheTapThrough)
{
    struct Case {
        QString choice;
        QString marker;
        QString heard;
    };
    const std::vector<Case> cases{
        {"mcReadMyself1", "hintAlpAll1a", "letter/a.mp3"},
        {"mcReadMyself1", "hintAlpAll1b", "objects/bell.mp3"},
        {"mcReadMyself2", "hintAlpVow1a", "letter/a.mp3"},
        {"mcReadMyself3", "hintAlpCon1b", "objects/aeroplane.mp3"},
    };
    for (const auto& [choice, marker, heard] : cases) {
        open("mnLesA1");
        taps({choice, "btnStart"});
        // Lets the page finish speaking, so that the log then holds nothing but what the marker's
        // tap starts.
        app->wait(10s);
        sounds();
        app->tap(marker);
        EXPECT_THAT(started(), ElementsAre(heard)) << marker.toStdString();
        EXPECT_FALSE(app->shows(marker));
        // A marker once used has to stay hidden when the page is visited again.
        taps({"btnForward", "btnBack"});
        EXPECT_FALSE(app->shows(marker));
    }
}

TEST_F(Alphabet, AWordLeftPlayingAtItsStartNeverSpeaksForThePageLeft)
{
    open("mnLesA1");
    taps({"mcReadMyself1"});
    sounds();
    app->tap("btnStart");
    // In the same instant, so the letter of all1 is not cut and plays on under all2's.
    app->tap("btnForward");
    // Long enough for the bell to have followed the first letter, had its chain lived on, and for
    // the second page to reach its shoe.
    app->wait(lengthOf("letter/a.mp3") + lengthOf("objects/bell.mp3") + 1500ms);
    EXPECT_THAT(started(), ElementsAre("letter/a.mp3", "letter/b.mp3", "objects/shoe.mp3"));
    EXPECT_EQ(app->page(), "all2");
}

TEST_F(FirstSentences, TheTranslationComesAndGoesAndEachVisitStartsWithout)
{
    open("mnLesA3", "sp");
    taps({"mcReadMyself1", "btnStart"});
    EXPECT_EQ(text("mcCaption"), "Ẹ káàárọ̀, bàbá mi.\n");
    app->tap("hintSentA1");
    EXPECT_EQ(text("mcCaption"), "Ẹ káàárọ̀, bàbá mi.\nBuenos días, papá.");
    EXPECT_FALSE(app->shows("hintSentA1"));
    app->tap("btnTranslate");
    EXPECT_EQ(text("mcCaption"), "Ẹ káàárọ̀, bàbá mi.\n");
    app->tap("btnTranslate");

    // The translation is showing when the page is left, so its absence afterwards comes from the
    // new visit and not from a tap.
    taps({"btnForward", "btnBack"});
    EXPECT_EQ(text("mcCaption"), "Ẹ káàárọ̀, bàbá mi.\n");
    EXPECT_FALSE(app->shows("hintSentA1"));
}

TEST_F(FirstSentences, HaveNoGameToPlayAndRestartAtTheHint)
{
    open("mnLesA3");
    taps({"mcReadMyself1", "btnStart"});
    // The lesson has twenty sentences, so the twentieth tap leaves the last one for the gift page.
    for (int page = 1; page <= 20; ++page)
        app->tap("btnForward");
    EXPECT_EQ(app->page(), "gift");
    EXPECT_FALSE(app->shows("btnPlay"));
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "all");
    EXPECT_TRUE(app->shows("btnStart"));
}

} // namespace
} // namespace kavanti
