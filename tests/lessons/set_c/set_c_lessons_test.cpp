/*
 * Plays the lessons of set C by hand and checks what is particular to each: their intros and
 * restarts, the animals' cries, the marks on family words, the acted directions and the sentences'
 * meanings. Nearly all of it runs in read-myself mode, where pages turn on a tap or swipe; one
 * test uses auto-play to see when it holds still. Tests empty the sound log before the tap they
 * examine.
 */
#include "lessons/lesson_play.h"

namespace kavanti {
namespace {

class SetCLessons : public LessonPlay {
protected:
    /// Opens a lesson in read-myself mode, on its first lesson page.
    void openFirstPage(const QString& tile)
    {
        open(tile);
        app->tap("mcReadMyself1");
        // Some intros lead on without a start button, so it is tapped only where it shows.
        if (app->shows("btnStart"))
            app->tap("btnStart");
        // Gives the first page time to be entered and to start its recording, which is then
        // dropped from the log.
        app->wait(100ms);
        sounds();
    }

    void forward(int pages)
    {
        for (int n = 0; n < pages; ++n)
            app->tap("btnForward");
    }
};

TEST_F(SetCLessons, PassTheirIntroAndOfferNoWayBackFromTheFirstPage)
{
    for (const QString tile : {"mnLesC1", "mnLesC2", "mnLesC3", "mnLesC5"}) {
        openFirstPage(tile);
        EXPECT_EQ(app->page(), "all1");
        EXPECT_FALSE(app->shows("btnBack"));
        // With no page to go back to, the swipe must not lead to the intro either.
        app->swipe(Swipe::Right);
        EXPECT_EQ(app->page(), "all1");
        app->swipe(Swipe::Left);
        EXPECT_EQ(app->page(), "all2");
        app->swipe(Swipe::Right);
        EXPECT_EQ(app->page(), "all1");
    }
}

TEST_F(SetCLessons, RestartFromTheGiftOnTheFirstPageOrOnTheWaitingIntro)
{
    // The number is the lesson's count of pages: one tap for each, and the last of them reaches
    // the gift page.
    const std::vector<std::tuple<QString, int, QString>> cases{
        {"mnLesC5", 8, "all1"}, {"mnLesC3", 12, "all1"}, {"mnLesC6", 25, "all"}};
    for (const auto& [tile, pages, restart] : cases) {
        openFirstPage(tile);
        forward(pages);
        EXPECT_EQ(app->page(), "gift");
        app->tap("btnRestart");
        // Time enough for an intro that passes by itself to do so; the one of mnLesC6 stays until
        // its start button is tapped.
        app->wait(5s);
        EXPECT_EQ(app->page(), restart) << tile.toStdString();
    }
}

TEST_F(SetCLessons, LetMostAnimalsCryWhenTheirPictureIsTapped)
{
    // Lesson page, and what a tap on its picture plays.
    const std::vector<std::pair<int, QStringList>> cases{
        {1, {"effects/dog.mp3"}},      {6, {"effects/tiger.mp3"}},  {7, {}},
        {12, {"effects/vulture.mp3"}}, {27, {"effects/sheep.mp3"}}, {29, {}}};
    openFirstPage("mnLesC2");
    int page = 1;
    for (const auto& [target, cry] : cases) {
        // Moves on by the difference, five taps from page 1 to page 6, so the cases have to be in
        // rising order. The leopard on page 6 borrows the tiger's cry and the ram on page 27 the
        // sheep's, while the rabbit and the fox have none.
        forward(target - page);
        page = target;
        app->wait(3s);
        sounds();
        app->tap("btnPicture");
        EXPECT_EQ(started(), cry) << "page " << page;
    }
}

TEST_F(SetCLessons, MarkTheFamilyWordThatIsHeard)
{
    openFirstPage("mnLesC1");
    forward(1);
    // The second page is the one for female, so its own word is marked on entry.
    EXPECT_EQ(shownOf({"btnMaleMark", "btnFemaleMark"}), QStringList{"btnFemaleMark"});
    app->wait(3s);
    sounds();
    app->tap("btnMale");
    EXPECT_EQ(started(), QStringList{"family/male.mp3"});
    EXPECT_EQ(shownOf({"btnMaleMark", "btnFemaleMark"}), QStringList{"btnMaleMark"});
    // Repeat speaks the page's own word, not the one tapped last, and the mark returns with it.
    app->tap("btnRepeat");
    EXPECT_EQ(started(), QStringList{"family/female.mp3"});
    EXPECT_EQ(shownOf({"btnMaleMark", "btnFemaleMark"}), QStringList{"btnFemaleMark"});
    EXPECT_FALSE(app->shows("btnRepeat2"));
    forward(1);
    EXPECT_TRUE(app->shows("btnRepeat2"));
}

TEST_F(SetCLessons, WaitInAutoPlayWhenAFamilyWordCutsThePagesOwn)
{
    open("mnLesC1");
    app->tap("mcAutoPlay1");
    waitFor("all4");
    app->wait(300ms);
    app->tap("btnAdult");
    // Well past the moment when the page would have turned, had its own recording been left to
    // end.
    app->wait(lengthOf("family/child.mp3") + 3s);
    EXPECT_EQ(app->page(), "all4");
    app->tap("btnRepeat");
    // The recording, its second of waiting and a small margin: the repeat has set auto-play going
    // again.
    app->wait(lengthOf("family/child.mp3") + 1100ms);
    EXPECT_EQ(app->page(), "all5");
}

TEST_F(SetCLessons, ActOutEachDirectionOnEntryAndOnRepeat)
{
    openFirstPage("mnLesC5");
    EXPECT_EQ(page("mcDirChar"), "front");
    forward(5);
    EXPECT_EQ(page("mcDirChar"), "top");
    app->tap("btnBack");
    EXPECT_EQ(page("mcDirChar"), "middle");
    // Read with no wait after entry, as the second box is after the repeat, so both catch the
    // figure at the same moment of its act.
    const QRectF standing = box("mcDirChar");
    app->tap("btnRepeat");
    EXPECT_EQ(page("mcDirChar"), "middle");
    EXPECT_EQ(box("mcDirChar"), standing);
}

TEST_F(SetCLessons, ShowASentencesMeaningOnlyWhenAsked)
{
    openFirstPage("mnLesC6");
    const QString meaning = "This is my family.";
    EXPECT_FALSE(text("mcCaption").contains(meaning));
    EXPECT_TRUE(app->shows("hintSentC1"));
    app->tap("btnTranslate");
    EXPECT_TRUE(text("mcCaption").contains(meaning));
    EXPECT_FALSE(app->shows("hintSentC1"));
    app->tap("btnTranslate");
    EXPECT_FALSE(text("mcCaption").contains(meaning));

    // Switched on again before leaving, since a page left plain would prove nothing on the return.
    app->tap("btnTranslate");
    forward(1);
    app->tap("btnBack");
    EXPECT_FALSE(text("mcCaption").contains(meaning)) << "a page comes back plain";
    EXPECT_FALSE(app->shows("hintSentC1")) << "the hint stays hidden";
}

} // namespace
} // namespace kavanti
