#pragma once

#include "lessons/pictures/naming_caption.h"

namespace kavanti {

/// A thing of the house to tap: its buttons, the hint markers that a tap hides, and its name.
struct HouseThing {
    QStringList buttons;
    QStringList hints;
    Naming naming;
};

/// A room behind one of the passage's doors.
struct HouseRoom {
    QString label; ///< of its page, its caption and its door's animation ("kitchen", "kitchendoor")
    int page;
    int jumpPage; ///< where its door's animation ends
    QString door; ///< the door's button in the passage, and its picture ("Kitchen")
    QString back;
    std::vector<HouseThing> things;
};

const std::vector<HouseThing>& parlourThings();
const std::vector<HouseRoom>& houseRooms();

/// Every name of the lesson, for its caption.
std::vector<Naming> houseNamings();

} // namespace kavanti
