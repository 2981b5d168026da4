#pragma once

#include "stage/item.h"

#include <QJsonObject>
#include <optional>

namespace kavanti {

/// What can be seen of an item.
struct Sight {
    QString name;
    QRectF box;
    double opacity = 1;
    std::optional<QString> page;
    std::optional<QString> text;
    std::optional<QString> picture;

    QJsonObject toJson() const;
};

Sight sightOf(Item& item);

/// Where on screen to press `item`: as near its centre as takes the press, or failing that reaches
/// something inside it. Nothing if the item lies off screen.
std::optional<QPointF> aimAt(Item& item);

} // namespace kavanti
