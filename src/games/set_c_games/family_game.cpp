#include "games/drag_scene.h"
#include "games/set_c_games/definitions.h"

namespace kavanti {

// Each word meets its opposite, which can never also be right: a man never stands beside a
// husband or a father, nor one child beside the children.
GameDefinition familyGame()
{
    return {
        .screen = "fam",
        .lesson = "lesFam",
        .legend = 11,
        .answering = Drag{.tiles = 2},
        .grades = {.goodFrom = 5, .veryGoodFrom = 10},
        .scenes =
            {
                {"family/male.mp3", {"family/female.mp3"}},
                {"family/parents.mp3", {"family/children.mp3"}},
                {"family/grandma.mp3", {"family/grandpa.mp3"}},
                {"family/female.mp3", {"family/male.mp3"}},
                {"family/children.mp3", {"family/parents.mp3"}},
                {"family/grandpa.mp3", {"family/grandma.mp3"}},
                {"family/adult.mp3", {"family/child.mp3"}},
                {"family/husband.mp3", {"family/wife.mp3"}},
                {"family/father.mp3", {"family/mother.mp3"}},
                {"family/child.mp3", {"family/adult.mp3"}},
                {"family/wife.mp3", {"family/husband.mp3"}},
                {"family/mother.mp3", {"family/father.mp3"}},
            },
        .cells = {.prefix = "fam"},
        .title = "topic.family",
        .backdrop = "compound",
    };
}

} // namespace kavanti
