#include "lessons/set_d/set_d_play.h"

namespace kavanti {
namespace {

enum class Way { SwipeLeft, SwipeRight, Back };

/// A move that a child makes on one page of a lesson, and the page it leads to; a page that has
/// no such move stays where it is.
struct Move {
    QString tile;
    QString from;
    Way way;
    QString to;
    bool clicks = false;
};

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.tile.toStdString() << " " << move.from.toStdString() << " "
         << static_cast<int>(move.way);
}

const std::vector<Move> moves{
    // Days and months: neither the first page nor the gift page has a back arrow.
    {"mnLesD1", "all1", Way::SwipeRight, "all1"},
    {"mnLesD1", "all1", Way::Back, "all1"},
    {"mnLesD1", "all7", Way::SwipeLeft, "gift"},
    {"mnLesD1", "gift", Way::SwipeRight, "all7"},
    {"mnLesD1", "gift", Way::SwipeLeft, "gift"},
    {"mnLesD1", "gift", Way::Back, "gift"},
    {"mnLesD2", "all1", Way::SwipeRight, "all1"},
    {"mnLesD2", "all12", Way::SwipeLeft, "gift"},
    {"mnLesD2", "gift", Way::SwipeRight, "all12"},
    {"mnLesD2", "gift", Way::Back, "gift"},
    // Periods: only the start button leaves the clock, and only the back arrow returns to it.
    {"mnLesD3", "all", Way::SwipeLeft, "all"},
    {"mnLesD3", "all1", Way::SwipeRight, "all1"},
    {"mnLesD3", "all1", Way::Back, "all"},
    {"mnLesD3", "all2", Way::SwipeRight, "all1"},
    {"mnLesD3", "all6", Way::SwipeLeft, "gift"},
    {"mnLesD3", "gift", Way::Back, "all6"},
    {"mnLesD3", "gift", Way::SwipeRight, "all6"},
    {"mnLesD3", "gift", Way::SwipeLeft, "gift"},
    // Greetings: the gift page has a back arrow, the first page none.
    {"mnLesD4", "all1", Way::Back, "all1"},
    {"mnLesD4", "all1", Way::SwipeRight, "all1"},
    {"mnLesD4", "gift", Way::Back, "all10"},
    {"mnLesD4", "gift", Way::SwipeRight, "all10"},
    // Sentences: swipes reach the intro page both ways, and the gift page's back arrow clicks.
    {"mnLesD5", "all", Way::SwipeLeft, "all1"},
    {"mnLesD5", "all", Way::SwipeRight, "all"},
    {"mnLesD5", "all1", Way::SwipeRight, "all"},
    {"mnLesD5", "all1", Way::Back, "all"},
    {"mnLesD5", "gift", Way::SwipeRight, "all20"},
    {"mnLesD5", "gift", Way::SwipeLeft, "gift"},
    {"mnLesD5", "gift", Way::Back, "all20", true},
};

class SetDMoves : public SetDPlay, public testing::WithParamInterface<Move> {
protected:
    void reach(const QString& page)
    {
        if (page == "all") {
            app->tap("btnBack");
            return;
        }
        while (app->page() != page)
            app->tap("btnForward");
    }
};

TEST_P(SetDMoves, LeadWhereTheLessonSays)
{
    const Move& move = GetParam();
    begin(move.tile, "mcReadMyself1");
    reach(move.from);
    ASSERT_EQ(app->page(), move.from);
    app->takeEvents();

    switch (move.way) {
    case Way::SwipeLeft:
        app->swipe(Swipe::Left);
        break;
    case Way::SwipeRight:
        app->swipe(Swipe::Right);
        break;
    case Way::Back:
        if (app->shows("btnBack"))
            app->tap("btnBack");
        break;
    }
    EXPECT_EQ(app->page(), move.to);
    EXPECT_EQ(heard().contains(builtin::corkPop2), move.clicks);
}

INSTANTIATE_TEST_SUITE_P(SetD, SetDMoves, testing::ValuesIn(moves));

/// Where a gift page's restart leads, and whether the lesson then waits for the start button.
struct Restarting {
    QString tile;
    QString to;
};

class SetDRestarts : public SetDPlay, public testing::WithParamInterface<Restarting> {};

TEST_P(SetDRestarts, BeginTheSectionAgainInTheModeChosen)
{
    const Restarting& restart = GetParam();
    begin(restart.tile, "mcAutoPlay1");
    waitLong("gift");
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), restart.to);
    if (restart.to == "all") {
        app->wait(10s);
        EXPECT_EQ(app->page(), "all");
        app->tap("btnStart");
    }
    // Still in auto-play, the first page leads on by itself.
    waitFor("all2");
    EXPECT_EQ(app->page(), "all2");
}

INSTANTIATE_TEST_SUITE_P(SetD, SetDRestarts,
                         testing::Values(Restarting{"mnLesD1", "all1"},
                                         Restarting{"mnLesD2", "all1"},
                                         Restarting{"mnLesD3", "all"},
                                         Restarting{"mnLesD4", "all1"},
                                         Restarting{"mnLesD5", "all"}));

} // namespace
} // namespace kavanti
