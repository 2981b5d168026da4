#pragma once

#include "kit/shell.h"
#include "stage/item.h"

#include <concepts>

namespace kavanti {

class Course;
struct GameDefinition;
struct GameScene;
class Visit;

/// Where the run stands the player figure, in from the left edge of the safe area: its feet, and
/// the furthest that its widest pose, an arm waved, reaches. A scene keeps clear of the figure.
struct FigurePlace {
    static constexpr double feet = 190;
    static constexpr double reach = 360;
};

/// How a scene was answered. A time-out is the run's to decide, not the scene's.
enum class Answer { Right, Wrong };

/// What a scene may ask of the run that hosts it.
class SceneHost {
public:
    virtual ~SceneHost() = default;

    virtual const Course& course() const = 0;
    virtual std::mt19937& random() = 0;

    /// Plays the scene's question on the voice, cutting what plays there unless it has only just
    /// begun.
    virtual void playQuestion() = 0;

    /// As `playQuestion`, and the player figure listens again.
    virtual void repeatQuestion() = 0;

    /// Closes the scene. Only the first answer of a scene counts.
    virtual void decide(Answer answer) = 0;
};

/// All that stands on one scene page. It is made afresh on each entry, so nothing that an earlier
/// scene left can mark this one.
class Scene : public Item {
public:
    explicit Scene(Item& parent) : Item(parent) {}

    /// Time is up: the scene shows that no answer came.
    virtual void timeUp() = 0;

    /// The scene takes no further answer.
    virtual void close() = 0;
};

/// The scene in hand: its row of the game's table, and its number there, from 1.
struct SceneSetup {
    const GameDefinition& game;
    const GameScene& scene;
    int number = 0;
    /// Whom the user plays as, for a scene whose question shows a child like them.
    Character player = Character::Dad;
};

/// A kind of scene (drag, tap, marker) and its settings: any type that can make its scene on a
/// scene page, such as
///
///     struct Tap {
///         Scene& makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
///         {
///             return visit.add<TapScene>(host, setup);
///         }
///     };
///
/// The run does the rest: start page, order, timer, marks, figure, grading, award and exits. The
/// scene calls `host.decide` once it is answered; the run calls `timeUp` when no answer came in
/// time, and then `close`.
template <typename Kind>
concept SceneKind = requires(const Kind& kind, Visit& visit, SceneHost& host,
                             const SceneSetup& setup)
{
    {
        kind.makeScene(visit, host, setup)
        } -> std::convertible_to<Scene&>;
};

/// A kind that shows on the start page how its scenes are answered, in place of the hand that
/// drags a tile into the box; a scene acted out there shows a child like the player, as the
/// scenes do.
template <typename Kind>
concept Demonstrating = requires(const Kind& kind, Item& parent, const Course& course,
                                 const GameDefinition& game, Character player)
{
    kind.addDemo(parent, course, game, player);
};

/// A kind whose right answer speaks the word, and so makes no sound of its own.
template <typename Kind>
concept SpeaksAnswer = Kind::speaksAnswer;

/// The way a game's scenes are answered, whatever its kind.
class Answering {
public:
    using Demo =
        std::function<void(Item& parent, const Course&, const GameDefinition&, Character player)>;

    template <SceneKind Kind>
    Answering(Kind kind) // NOLINT(google-explicit-constructor): a game's table names only the kind
        : make_([kind](Visit& visit, SceneHost& host, const SceneSetup& setup) -> Scene& {
              return kind.makeScene(visit, host, setup);
          })
    {
        if constexpr (SpeaksAnswer<Kind>)
            speaksAnswer_ = true;
        if constexpr (requires { Kind::startPrompt; })
            startPrompt_ = Kind::startPrompt;
        if constexpr (Demonstrating<Kind>) {
            demo_ = [kind](Item& parent, const Course& course, const GameDefinition& game,
                           Character player) { kind.addDemo(parent, course, game, player); };
        }
    }

    Scene& makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const
    {
        return make_(visit, host, setup);
    }

    /// Empty for a kind that is shown as the drag scenes are.
    const Demo& demo() const { return demo_; }

    bool speaksAnswer() const { return speaksAnswer_; }

    /// What the start page says, for a kind whose scenes ask nothing aloud.
    const Sound& startPrompt() const { return startPrompt_; }

private:
    std::function<Scene&(Visit&, SceneHost&, const SceneSetup&)> make_;
    Demo demo_;
    bool speaksAnswer_ = false;
    Sound startPrompt_;
};

} // namespace kavanti
