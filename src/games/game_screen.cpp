/*
 * Runs a game as a sequence of pages and acts as the host of the scene on show. The next button
 * leads from the start page through the scenes in drawn order to the end page, and opening a page
 * calls the function that fills it. A scene ends either through decide() or through the fifteenth
 * tick and timeOut(); both record the result and go through closeScene(). While open_ is 0 no
 * scene is waiting, and answers, time-outs and questions are ignored. The score and results
 * gathered on the way are graded and paid for on the end page.
 */
#include "games/game_screen.h"

#include "gallery/legends.h"
#include "games/end_page.h"
#include "games/instructions.h"
#include "games/mark.h"
#include "games/next_button.h"
#include "games/progress_bar.h"
#include "games/timer_bar.h"
#include "kit/figure.h"
#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr int warningAt = 7;
constexpr int alarmAt = 3;
const Sound alarm = "alarm.mp3";

/// Centred across the stage's top, where the backdrops leave open sky. It stays there on a
/// taller screen too: the sky above the stage is where the backdrops draw their clouds, and a
/// white bar on a cloud doesn't read.
constexpr QPointF progressAt{603, 50};

QString keyOf(int legend)
{
    for (const Legend& known : gameLegends()) {
        if (known.number == legend)
            return known.completionKey;
    }
    // A number that no legend has gives an empty key.
    return {};
}

} // namespace

// The base class reads game.backdrop before game is moved from; after that only game_ may be used.
// The key can be looked up from game_ because game_ is declared, and so initialised, before it.
GameScreen::GameScreen(Item& parent, Shell& shell, GameDefinition game)
    : Screen(parent, shell, game.backdrop), game_(std::move(game)),
      completionKey_(keyOf(game_.legend)),
      figure_(add<Figure>(shell.progress().character(),
                          QPointF(safeArea().left + FigurePlace::feet, 1000), 520)),
      progressBar_(addNamed<ProgressBar>("mcProgBar", progressAt, game_.perfect())),
      timerBar_(addNamed<TimerBar>("timerBar", QPointF(safeArea().left + 30, topRow()), seconds)),
      right_(addNamed<Mark>("mcRight", MarkKind::Right, QPointF(660, 320))),
      wrong_(addNamed<Mark>("mcWrong", MarkKind::Wrong, QPointF(660, 320))),
      next_(addNamed<NextButton>("btnNext", shell.course(),
                                 QPointF(safeArea().right - NextButton::size.width() - 40,
                                         bottomRow(NextButton::size.height()))))
{
    figure_.setObjectName("ch");
    // Above whatever a scene lays out, question panels included.
    right_.setZValue(1);
    wrong_.setZValue(1);
    // Over all that a page brings, such as the rays of a legend revealed.
    auto& home = addHomeButton("btnHome");
    home.setZValue(2);
    home.onTap([this] { onHome(); });
    next_.onTap([this] { onNext(); });

    addPage({}, [this](Visit& visit) { addStartPage(visit); });
    // Pages 2 to 10 are only filled in, so that scene 1 lands on page 11.
    fillTo(firstScenePage - 1);
    for (int number = 1; number <= game_.perfect(); ++number)
        addPage({}, [this, number](Visit& visit) { openScene(visit, number); });
    addPage("end", [this](Visit& visit) { addEndPage(visit); });
    gotoAndStop(1);
}

void GameScreen::addStartPage(Visit& visit)
{
    score_ = 0;
    // An empty entry means that the scene has not been answered yet in this run.
    results_.assign(game_.scenes.size(), std::nullopt);
    progressBar_.reset();
    timerBar_.hide();
    t1_ = 0;
    // New channels: what plays on the old ones, such as the jingle of the last run, plays on.
    alarmChannel_ = {};
    channel_ = {};
    if (const Sound& prompt = game_.answering.startPrompt(); !prompt.isEmpty())
        channel_ = shell().mixer().play(prompt);
    drawOrder();
    p_ = 0;
    next_.show();
    addInstructions(visit);
}

void GameScreen::addInstructions(Visit& visit)
{
    auto& shown = visit.add<Instructions>(shell().course(), game_, shell().progress().character());
    detLang(shown, shell().lingo());
}

void GameScreen::drawOrder()
{
    // Draws without putting back: each number is removed from left once picked, so every scene
    // comes exactly once. With three left, a draw of 0.5 gives index 1, the second of them.
    std::vector<int> left(game_.scenes.size());
    std::iota(left.begin(), left.end(), 1);
    order_.clear();
    std::uniform_real_distribution<double> uniform(0, 1);
    while (!left.empty()) {
        const auto i =
            static_cast<std::size_t>(uniform(shell().random()) * static_cast<double>(left.size()));
        // Rounding can make the draw come out as 1, which would point past the end; the cap turns
        // that into the last entry.
        const auto picked =
            left.begin() + static_cast<std::ptrdiff_t>(std::min(i, left.size() - 1));
        order_.push_back(*picked);
        left.erase(picked);
    }
}

void GameScreen::onNext()
{
    shell().playClickMn();
    // With three scenes the first three presses open scenes and the fourth goes to the end page.
    // If order_[p_] is 4, the page is 11 - 1 + 4 = 14.
    if (p_ < order_.size()) {
        gotoAndStop(firstScenePage - 1 + order_[p_]);
        ++p_;
        next_.showNextLook();
    } else {
        gotoAndStop("end");
    }
}

void GameScreen::onHome()
{
    // Sounds and the timer are stopped before the change of screen, so that neither the question
    // nor the alarm runs on into the menu.
    channel_.cut();
    alarmChannel_.cut();
    ticking_.cancel();
    shell().playClickMn();
    shell().showScreen(screen::gameMenu);
}

void GameScreen::openScene(Visit& visit, int number)
{
    next_.hide();
    right_.hide();
    wrong_.hide();
    // Must be set before the scene is made: DragScene asks for the question in its constructor,
    // and playQuestion() stays silent while this is 0.
    open_ = number;
    progressBar_.moveOn();
    figure_.setMood(Mood::Normal);

    // This lives only until the function returns, so a scene must not keep a reference to it.
    const SceneSetup setup{game_, game_.scenes.at(static_cast<std::size_t>(number - 1)), number,
                           shell().progress().character()};
    scene_ = &game_.answering.makeScene(visit, *this, setup);
    detLang(*scene_, shell().lingo());

    timerBar_.show();
    timerBar_.showLeft({});
    timerBar_.setLook(TimerBar::Running);
    ticking_ = stage().clock().ticks(1s, seconds, [this](int count) { tick(count); });
    // The first tick shows 14 and the fifteenth shows 0, as the clock has already run for a second
    // by then.
    t1_ = seconds - 1;
}

void GameScreen::tick(int count)
{
    timerBar_.showLeft(QString::number(t1_));
    --t1_;
    // The test comes after the count has gone down, so the warning look starts in the tick that
    // shows 8, and the alarm in the one that shows 4.
    if (t1_ == warningAt) {
        timerBar_.setLook(TimerBar::Warning);
    } else if (t1_ == alarmAt) {
        alarmChannel_ = shell().mixer().play(alarm);
        timerBar_.setLook(TimerBar::Alarm);
    }
    if (count == seconds)
        timeOut();
}

void GameScreen::timeOut()
{
    if (open_ == 0)
        return;
    // Told before closeScene(), while the scene still has its handlers and can let go of a tile in
    // mid-drag.
    scene_->timeUp();
    results_.at(static_cast<std::size_t>(open_ - 1)) = Answer::Wrong;
    wrong_.play();
    shell().mixer().play(builtin::MissSound);
    figure_.setMood(Mood::Sad);
    closeScene();
    timerBar_.setLook(TimerBar::TimeUp);
}

void GameScreen::decide(Answer answer)
{
    // Only the first answer to a scene counts, since closeScene() resets open_; the score can't
    // rise twice for one scene.
    if (open_ == 0)
        return;
    const bool right = answer == Answer::Right;
    if (right)
        ++score_;
    results_.at(static_cast<std::size_t>(open_ - 1)) = answer;
    (right ? right_ : wrong_).play();
    // A right answer is silent here when the way of answering speaks it, so that the two sounds
    // don't overlap.
    if (!right)
        shell().mixer().play(builtin::MissSound);
    else if (!game_.answering.speaksAnswer())
        shell().mixer().play(builtin::MatchSound);
    figure_.setMood(right ? Mood::Joy : Mood::Sad);
    closeScene();
}

void GameScreen::closeScene()
{
    alarmChannel_.cut();
    ticking_.cancel();
    scene_->close();
    // Reset only now, because the callers need the number to find the scene's entry in results_.
    open_ = 0;
    next_.show();
}

void GameScreen::addEndPage(Visit& visit)
{
    next_.hide();
    timerBar_.hide();
    progressBar_.hide();
    right_.hide();
    wrong_.hide();

    channel_.cut();
    channel_ = shell().mixer().play(builtin::gameEnd2);
    figure_.setMood(Mood::Joy);

    const Grade grade = game_.grades.of(score_, game_.perfect());
    if (grade == Grade::OhOh)
        figure_.setMood(Mood::Sad);
    // Only a perfect run marks the game as complete, while the award below is paid for any grade,
    // with 0 for the lowest.
    if (grade == Grade::Excellent) {
        shell().notes().txtChk[completionKey_] = "true";
        shell().progress().complete(completionKey_);
    }
    shell().progress().award(awardOf(grade));

    EndPage::Exits exits{
        .restart =
            [this] {
                shell().playClickMn();
                gotoAndStop(1);
                next_.show();
            },
        .learn =
            [this] {
                shell().playClickMn();
                shell().showScreen(game_.lesson);
            },
        .gift =
            [this] {
                shell().notes().txtGalBtn = "mcGift" + QString::number(game_.legend);
                shell().showScreen(screen::gallery);
            },
    };
    auto& page = visit.add<EndPage>(shell(), game_, grade, results_, std::move(exits));
    detLang(page, shell().lingo());
}

const Course& GameScreen::course() const
{
    return shell().course();
}

std::mt19937& GameScreen::random()
{
    return shell().random();
}

void GameScreen::playQuestion()
{
    if (open_ == 0)
        return;
    // The question is cut before it starts again, so that quick taps on the repeat button don't
    // pile up voices.
    channel_.cut();
    channel_ = shell().mixer().play(game_.scenes.at(static_cast<std::size_t>(open_ - 1)).question);
}

void GameScreen::repeatQuestion()
{
    playQuestion();
    figure_.setMood(Mood::Normal);
}

Activities gamesOf(const std::vector<GameDefinition>& family)
{
    Activities made;
    for (const GameDefinition& game : family) {
        // The function holds its own copy of the definition, so family need not outlive this call,
        // and each opening starts from fresh data.
        made[game.screen] = [game](Visit& visit, Shell& shell) -> Screen& {
            return visit.add<GameScreen>(shell, game);
        };
    }
    return made;
}

} // namespace kavanti
