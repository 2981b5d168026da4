/*
 * Defines the household listening game purely as data: 25 scenes, each with the sound of the thing
 * asked for and the sounds of two other things. It has the same three tiles and the same grade
 * limits as the alphabet game, but spells its sound paths out in full.
 */
#include "games/body_object_games/definitions.h"
#include "games/drag_scene.h"

namespace kavanti {

// The other tiles are things of the house that no one would take for the one asked: no spoon
// beside the fork, no socks beside the shoe, no fan beside the air conditioner.
GameDefinition householdGame()
{
    // Three tiles mean the thing asked for plus two others, so each scene needs exactly two
    // others, and neither may be the thing itself. Each thing is asked for once. There are as many
    // cell names as scenes, 25 of each, so adding or removing a scene calls for the same change in
    // that list. Legend 10 in the legend table names the screen "item" in return, so those two
    // values must stay in step. The tile face and the instruction are not set here and keep the
    // defaults of GameDefinition, whereas the body part game sets both.
    return {
        .screen = "item",
        .lesson = "lesIt",
        .legend = 10,
        .answering = Drag{.tiles = 3},
        .grades = {.goodFrom = 11, .veryGoodFrom = 21},
        .scenes =
            {
                {"items/window.mp3", {"items/bed.mp3", "items/spoon.mp3"}},
                {"items/towel.mp3", {"items/clock.mp3", "items/fork.mp3"}},
                {"items/bucket.mp3", {"items/mirror.mp3", "items/radio.mp3"}},
                {"items/spoon.mp3", {"items/chair.mp3", "items/shoe.mp3"}},
                {"items/bottle.mp3", {"items/lamp.mp3", "items/socks.mp3"}},
                {"items/cup.mp3", {"items/table.mp3", "items/towel.mp3"}},
                {"items/plate.mp3", {"items/fan.mp3", "items/window.mp3"}},
                {"items/pot.mp3", {"items/tv.mp3", "items/soap.mp3"}},
                {"items/fork.mp3", {"items/bed.mp3", "items/picture.mp3"}},
                {"items/fridge.mp3", {"items/cup.mp3", "items/shoe.mp3"}},
                {"items/clothes.mp3", {"items/bucket.mp3", "items/clock.mp3"}},
                {"items/shoe.mp3", {"items/radio.mp3", "items/plate.mp3"}},
                {"items/socks.mp3", {"items/mirror.mp3", "items/pot.mp3"}},
                {"items/bed.mp3", {"items/spoon.mp3", "items/fan.mp3"}},
                {"items/mirror.mp3", {"items/fork.mp3", "items/cup.mp3"}},
                {"items/lamp.mp3", {"items/bucket.mp3", "items/towel.mp3"}},
                {"items/tv.mp3", {"items/shoe.mp3", "items/soap.mp3"}},
                {"items/radio.mp3", {"items/plate.mp3", "items/bed.mp3"}},
                {"items/table.mp3", {"items/socks.mp3", "items/lamp.mp3"}},
                {"items/chair.mp3", {"items/bottle.mp3", "items/window.mp3"}},
                {"items/fan.mp3", {"items/spoon.mp3", "items/mirror.mp3"}},
                {"items/picture.mp3", {"items/pot.mp3", "items/clock.mp3"}},
                {"items/ac.mp3", {"items/cup.mp3", "items/shoe.mp3"}},
                {"items/clock.mp3", {"items/soap.mp3", "items/fork.mp3"}},
                {"items/soap.mp3", {"items/chair.mp3", "items/radio.mp3"}},
            },
        // The cells bear the names of letters, though here they stand for things.
        .cells = {.names = {"alpa",  "alpb", "alpd",  "alpe", "alpe2", "alpf", "alpg",
                            "alpgb", "alph", "alpi",  "alpj", "alpk",  "alpl", "alpm",
                            "alpn",  "alpo", "alpo2", "alpp", "alpr",  "alps", "alps2",
                            "alpt",  "alpu", "alpw",  "alpy"}},
        .title = "topic.home",
        .backdrop = "compound",
    };
}

} // namespace kavanti
