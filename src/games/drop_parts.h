#pragma once

#include "games/scene.h"
#include "kit/button.h"

#include <optional>

namespace kavanti {

/// The round laterite button, named "btnRepeat", that plays a scene's question again. It stands
/// beside where the child drops, so that the question can be heard again before letting go.
class RepeatButton : public Button {
public:
    /// `position` is the button's top left corner.
    RepeatButton(Item& parent, QPointF position, SceneHost& host);

    /// The scene takes no further answer: a tap still shows the press, and asks nothing.
    void close();
};

/// Which of `tiles` a drop of `box` lands on: the first, in their order, whose box on the stage
/// touches it.
std::optional<std::size_t> firstTouched(const std::vector<Card*>& tiles, const QRectF& box);

} // namespace kavanti
