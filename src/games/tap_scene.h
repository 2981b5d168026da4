#pragma once

#include "games/scene.h"

namespace kavanti {

/// What a tap scene shows as its question: a marked part of the body, a child beside a table.
class TapQuestion : public Item {
public:
    using Item::Item;

    /// The right word was tapped: the marks go, and the picture acts the word out.
    virtual void answered() {}
};

/// Along which the three tiles of a tap scene stand, and so along which they trade places.
enum class Axis { Horizontal, Vertical };

/// The kind of scene in which the question is shown and the child taps, of three words, the one
/// that names it. The word is spoken only after a right tap, so the voice never gives it away,
/// and that word is all a right tap sounds like.
struct Tap {
    using MakeQuestion =
        std::function<TapQuestion&(Item& scene, const QRectF& box, const SceneSetup& setup)>;

    static constexpr bool speaksAnswer = true;
    inline static const Sound startPrompt = "alphabet/default.mp3";

    Axis axis = Axis::Horizontal;
    MakeQuestion question;
    /// The scene that the demonstration on the start page acts out, by its number from 1: its
    /// question stands above its words, and the hand taps the right one.
    int demoScene = 1;

    Scene& makeScene(Visit& visit, SceneHost& host, const SceneSetup& setup) const;
    void addDemo(Item& parent, const Course& course, const GameDefinition& game,
                 Character player) const;
};

} // namespace kavanti
