#pragma once

#include "kit/palette.h"

#include <QString>
#include <vector>

namespace kavanti {

/// A lesson or a game, as its menu offers it.
struct Offer {
    QString screen;
    QString textId;
    QString picture;
};

struct MenuRow {
    Set set;
    std::vector<Offer> offers;
};

std::vector<MenuRow> lessonCatalogue();
std::vector<MenuRow> gameCatalogue();

} // namespace kavanti
