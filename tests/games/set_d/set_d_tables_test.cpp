/*
 * Checks the four game tables against the course, without a stage or a player. It compares scene
 * and tile counts, looks for repeated words, and makes sure that each word has what its tile must
 * show.
 */
#include "games/set_d_games/set_d_games.h"
#include "platform/desktop/desktop.h"
#include "support/qt.h"

namespace kavanti {
namespace {

struct Expected {
    GameDefinition game;
    int scenes;
    // Counts the question's own tile and the wrong ones together.
    int tiles;
};

TEST(SetDTables, EveryTileShowsADifferentWordThatTheCourseKnows)
{
    const Course course(findAssets());
    const std::vector<Expected> tables{
        {daysGame(), 7, 4}, {monthsGame(), 12, 4}, {periodsGame(), 6, 2}, {greetingsGame(), 10, 3}};
    for (const auto& [game, scenes, tiles] : tables) {
        ASSERT_EQ(game.perfect(), scenes) << game.screen;
        QStringList asked;
        for (const GameScene& scene : game.scenes) {
            asked << scene.question;
            QStringList shown{scene.question};
            for (const Sound& word : scene.wrong)
                shown << word;
            EXPECT_EQ(shown.size(), tiles) << scene.question;
            // removeDuplicates returns how many entries it took out, so 0 means that all words
            // differ.
            EXPECT_EQ(shown.removeDuplicates(), 0) << scene.question;
            for (const Sound& word : shown) {
                const Word known = course.word(word);
                const bool drawn = game.face == TileFace::Picture;
                // Picture tiles need a picture; the others need at least an English meaning.
                EXPECT_FALSE(drawn ? known.picture.isEmpty()
                                   : known.meaning.in(Language::English).isEmpty())
                    << word;
            }
        }
        EXPECT_EQ(asked.removeDuplicates(), 0) << game.screen;
    }
}

TEST(SetDTables, NoSkyStandsBesideOneThatCouldPassForIt)
{
    // Pairs are sets, so order does not matter: night asked beside midnight is caught just like
    // midnight beside night.
    const std::set<std::set<QString>> alike{{"period/night.mp3", "period/midnight.mp3"},
                                            {"period/dawn.mp3", "period/morning.mp3"}};
    for (const GameScene& scene : periodsGame().scenes) {
        for (const Sound& wrong : scene.wrong)
            EXPECT_FALSE(alike.contains({scene.question, wrong})) << scene.question << wrong;
    }
}

} // namespace
} // namespace kavanti
