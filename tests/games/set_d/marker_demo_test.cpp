#include "games/marker_demo.h"
#include "games/set_d_games/set_d_games.h"
#include "stage/picture.h"
#include "support/bare_stage.h"

namespace kavanti {
namespace {

class MarkerDemos : public BareStage {
protected:
    Picture& star(Item& demo)
    {
        for (Item* item : demo.tree()) {
            if (auto* picture = dynamic_cast<Picture*>(item);
                picture && picture->name() == "games-d/marker")
                return *picture;
        }
        throw std::runtime_error("no star");
    }

    Course course{findAssets()};
};

// A child who can't read learns from the star's journey: the card must never stand long with
// the star gone from it.
TEST_F(MarkerDemos, TheStarIsAwayOnlyWhileTheAnswerShows)
{
    for (const GameDefinition& game : {daysGame(), periodsGame()}) {
        SCOPED_TRACE(game.screen.toStdString());
        auto& demo = stage.root().add<MarkerDemo>(course, game.scenes.front(), game.face);
        const Picture& shown = star(demo);
        const QPointF home = shown.pos();
        constexpr Millis frame = 40ms;
        Millis away{0};
        Millis atHome{0};
        // Three rounds of the demonstration.
        for (Millis time{0}; time < 12600ms; time += frame) {
            wait(frame);
            if (shown.opacity() == 0)
                away += frame;
            if (shown.opacity() == 1 && shown.pos() == home)
                atHome += frame;
        }
        EXPECT_GT(away, 0ms) << "the star sinks into the right tile";
        EXPECT_LE(away, 3 * 600ms);
        EXPECT_GE(atHome, 3 * 900ms) << "and rests at its place before it sets off again";
        demo.discard();
    }
}

} // namespace
} // namespace kavanti
