#include "lessons/set_d/set_d_play.h"

namespace kavanti {
namespace {

/// A rhyme, with the names that it speaks and the page on which each is shown.
struct RhymeRun {
    QString tile;
    QString title;
    Sound track;
    int firstPage;
    int lastPage;
    int pagesPerSecond;
    std::vector<std::pair<int, Sound>> cues;
    QString game;
};

const std::vector<RhymeRun> rhymes{
    {.tile = "mnLesD1",
     .title = "weeks/weeks.mp3",
     .track = "weeks/rhyme.mp3",
     .firstPage = 19,
     .lastPage = 345,
     .pagesPerSecond = 14,
     .cues = {{27, "sent4/sentD_05.mp3"},
              {110, "weeks/sunday.mp3"},
              {129, "weeks/monday.mp3"},
              {147, "weeks/tuesday.mp3"},
              {178, "weeks/wednesday.mp3"},
              {219, "weeks/thursday.mp3"},
              {254, "weeks/friday.mp3"},
              {280, "weeks/saturday.mp3"}},
     .game = "day"},
    {.tile = "mnLesD2",
     .title = "months/months.mp3",
     .track = "months/rhyme.mp3",
     .firstPage = 25,
     .lastPage = 336,
     .pagesPerSecond = 12,
     .cues = {{40, "months/jan.mp3"},
              {60, "months/feb.mp3"},
              {77, "months/mar.mp3"},
              {110, "months/apr.mp3"},
              {128, "months/may.mp3"},
              {145, "months/jun.mp3"},
              {169, "months/jul.mp3"},
              {195, "months/aug.mp3"},
              {212, "months/sep.mp3"},
              {240, "months/oct.mp3"},
              {264, "months/nov.mp3"},
              {286, "months/dec.mp3"}},
     .game = "mon"},
};

class Rhymes : public SetDPlay, public testing::WithParamInterface<RhymeRun> {
protected:
    /// How long after the rhyme's start its page `page` is reached.
    Millis timeOf(int page) const
    {
        const RhymeRun& run = GetParam();
        return Millis(1s) * (page - run.firstPage) / run.pagesPerSecond;
    }
};

TEST_P(Rhymes, ShowEachNameOnItsCueOverTheTrackAndEndOnAGiftPage)
{
    const RhymeRun& run = GetParam();
    // The track was made to the rhyme's pages and pace, with a moment's fade after its last page.
    EXPECT_NEAR(lengthOf(run.track).count(), (timeOf(run.lastPage) + 400ms).count(), 30);
    store("anduserdetails.userPoints=5");
    open(run.tile, "sp");
    app->tap("mcRhyme");
    const Millis start = now();
    // The title recording plays on under the track.
    EXPECT_EQ(sounds(), (std::vector<Heard>{{start, run.track}}));
    EXPECT_FALSE(app->shows("btnHome"));

    for (const auto& [page, word] : run.cues) {
        const Word named = app->app().course.word(word);
        app->wait(start + timeOf(page) - 1ms - now());
        EXPECT_FALSE(caption().startsWith(named.yoruba)) << page;
        app->wait(1ms);
        EXPECT_EQ(caption(), named.yoruba + "\n" + named.meaning.in(Language::Spanish)) << page;
    }

    app->wait(start + timeOf(run.lastPage) - now());
    EXPECT_EQ(app->page(), "rhyme_gift");
    EXPECT_EQ(sounds(), (std::vector<Heard>{{now(), builtin::gameEnd2}}));
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "105");

    // Its home leads back to the lesson's intro and leaves no note.
    app->tap("btnHome");
    EXPECT_EQ(app->page(), "intro");
    EXPECT_EQ(app->app().document.notes().txtHomeBtn, "");
}

TEST_P(Rhymes, StopTheTrackOnDeactivationButRunOnToTheGiftPage)
{
    const RhymeRun& run = GetParam();
    open(run.tile);
    app->tap("mcRhyme");
    sounds();
    app->wait(3s);
    app->world().deactivated.notify();
    EXPECT_EQ(sounds(), (std::vector<Heard>{{now(), "stopped " + run.track}}));
    app->wait(timeOf(run.lastPage));
    EXPECT_EQ(app->page(), "rhyme_gift");
}

TEST_P(Rhymes, BeginAgainFromTheGiftPageAndPayAgain)
{
    const RhymeRun& run = GetParam();
    open(run.tile);
    app->tap("mcRhyme");
    app->wait(timeOf(run.lastPage));
    sounds();
    // The jingle is still playing, and the restart cuts it.
    app->wait(500ms);
    app->tap("btnRestart");
    EXPECT_EQ(sounds(), (std::vector<Heard>{{now(), "stopped gameEnd2"}, {now(), run.track}}));
    app->wait(timeOf(run.lastPage));
    EXPECT_EQ(app->page(), "rhyme_gift");
    EXPECT_EQ(record("anduserdetails").value("userPoints"), "200");

    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), run.game);
}

INSTANTIATE_TEST_SUITE_P(DaysAndMonths, Rhymes, testing::ValuesIn(rhymes));

} // namespace
} // namespace kavanti
