/*
 * Holds the tables that the house lesson is built from: what can be tapped in the parlour, and the
 * five rooms with their pages, doors and things. Both tables are built on the first call and last
 * until the program ends, so callers may keep references to their entries. houseNamings() gathers
 * the names and recordings out of both for the caption.
 */
#include "lessons/set_b/house/house_views.h"

namespace kavanti {
namespace {

// Spells out all the parts, for a thing with several buttons or hints, or with a recording outside
// "items/". A button's name must start with three letters such as "btn": the lesson swaps them for
// "pic" to find the drawing.
HouseThing thing(QStringList buttons, QStringList hints, QString label, QString sound)
{
    return {std::move(buttons), std::move(hints), {std::move(label), std::move(sound)}};
}

// The short form, for one button, one hint and a recording named after the label: "soap" gives
// "items/soap.mp3".
HouseThing item(QString button, QString hint, const QString& label)
{
    return thing({std::move(button)}, {std::move(hint)}, label, "items/" + label + ".mp3");
}

} // namespace

const std::vector<HouseThing>& parlourThings()
{
    // In the parlour a hint marker takes taps as its thing does.
    static const std::vector<HouseThing> things{
        item("btnTvParlour", "hintParlourTv", "tv"),
        item("btnFanParlour", "hintParlourFan", "fan"),
        item("btnRadioParlour", "hintParlourRadio", "radio"),
        item("btnTableParlour", "hintParlourTable", "table"),
        item("btnAcParlour", "hintParlourAc", "ac"),
        thing({"btnChair1Parlour", "btnChair2Parlour"}, {"hintParlourChair1", "hintParlourChair2"},
              "chair", "items/chair.mp3"),
        thing({"btnFrameParlour"}, {"hintParlourFrame"}, "picture", "items/picture.mp3"),
        thing({"btnClockParlour"}, {"hintParlourClock"}, "clock", "items/clock.mp3"),
    };
    return things;
}

// The order matters: the lesson lays out the door animations in this order, each up to its
// `jumpPage`, so those must rise from room to room, here by 35 pages each time. The `page` numbers
// need not rise, as the lesson sorts by them itself.
const std::vector<HouseRoom>& houseRooms()
{
    static const std::vector<HouseRoom> rooms{
        {"bathroom",
         310,
         145,
         "Bathroom",
         "btnBackBathroom",
         {item("btnSoap", "hintBathSoap", "soap"),
          item("btnWindowBath", "hintBathWindow", "window"),
          item("btnTowel", "hintTowel", "towel")}},
        {"backyard",
         300,
         180,
         "Backyard",
         "btnBackBackyard",
         {thing({"btnTreeParlour"}, {"hintTreeParlour"}, "tree", "objects/tree.mp3"),
          item("btnBackyardBucket", "hintBackyardBucket", "bucket")}},
        {"bedroom",
         320,
         215,
         "Bedroom",
         "btnBackBedroom",
         {thing({"btnClothes"}, {"hintBedClothes1", "hintBedClothes2"}, "clothes",
                "items/clothes.mp3"),
          item("btnMirror", "hintBedMirror", "mirror"), item("btnSocks", "hintBedSocks", "socks"),
          item("btnShoe", "hintBedShoes", "shoe"), item("btnBed", "hintBed", "bed"),
          thing({"btnLamp"}, {"hintBedLamp"}, "lamp", "objects/lamp.mp3"),
          thing({"btnBedTable"}, {"hintBedTable"}, "table", "objects/table.mp3")}},
        {"toilet",
         315,
         250,
         "Toilet",
         "btnBackToilet",
         {item("btnWindowToilet", "hintToiletWindow", "window"),
          item("btnMirrorToilet", "hintToiletMirror", "mirror")}},
        {"kitchen",
         305,
         285,
         "Kitchen",
         "btnBackKitchen",
         {item("btnBottle", "hintBottle", "bottle"), item("btnFridge", "hintFridge", "fridge"),
          item("btnKnife", "hintKnife", "knife"), item("btnSpoon", "hintSpoon", "spoon"),
          item("btnFork", "hintFork", "fork"), item("btnPlate", "hintPlate", "plate"),
          item("btnCup", "hintCup", "cup"), item("btnPot", "hintPot", "pot")}},
    };
    return rooms;
}

std::vector<Naming> houseNamings()
{
    // The door and the passage are named by the lesson but stand in neither table.
    std::vector<Naming> namings{{"door", "items/door.mp3"}, {"passage", "items/passage.mp3"}};
    // Labels may come up more than once. "window" is in two rooms with the same recording, while
    // "table" has one recording in the parlour and another in the bedroom.
    for (const HouseThing& thing : parlourThings())
        namings.push_back(thing.naming);
    for (const HouseRoom& room : houseRooms()) {
        namings.push_back({room.label, "items/" + room.label + ".mp3"});
        for (const HouseThing& thing : room.things)
            namings.push_back(thing.naming);
    }
    return namings;
}

} // namespace kavanti
