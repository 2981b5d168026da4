#pragma once

#include "games/game_definition.h"
#include "kit/activity.h"
#include "kit/screen.h"

namespace kavanti {

class Figure;
class Mark;
class NextButton;
class ProgressBar;
class TimerBar;

/// One game, run after run: the start page, the scenes in an order drawn anew for each run, and the
/// end page that grades the run and pays for it. Page 1 is the start page, scene k stands on page
/// 10 + k, and the end page, labelled "end", follows the last scene.
class GameScreen : public Screen, private SceneHost {
public:
    static constexpr int seconds = 15;
    static constexpr int firstScenePage = 11;

    GameScreen(Item& parent, Shell& shell, GameDefinition game);

private:
    void addStartPage(Visit& visit);
    void openScene(Visit& visit, int number);
    void addEndPage(Visit& visit);

    void drawOrder();
    void onNext();
    void onHome();
    void tick(int count);
    void timeOut();
    void closeScene();
    void addInstructions(Visit& visit);

    // For the scene.
    const Course& course() const override;
    std::mt19937& random() override;
    void playQuestion() override;
    void repeatQuestion() override;
    void decide(Answer answer) override;

    GameDefinition game_;
    QString completionKey_;
    Figure& figure_;
    ProgressBar& progressBar_;
    TimerBar& timerBar_;
    Mark& right_;
    Mark& wrong_;
    NextButton& next_;

    int score_ = 0;
    /// The scenes by number, in the order of this run, and how many of them have been opened.
    std::vector<int> order_;
    std::size_t p_ = 0;
    /// By scene number; a scene that timed out counts as wrong.
    std::vector<std::optional<Answer>> results_;
    /// The number of the scene that waits for its answer, or 0.
    int open_ = 0;
    QPointer<Scene> scene_;
    /// What the next tick of the scene timer shows.
    int t1_ = 0;
    Subscription ticking_;
    Channel channel_;
    Channel alarmChannel_;
};

/// Makes each game of a family a screen of its own.
Activities gamesOf(const std::vector<GameDefinition>& family);

} // namespace kavanti
