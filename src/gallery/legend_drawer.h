#pragma once

#include "kit/shell.h"
#include "stage/item.h"

namespace kavanti {

/// The panel under the game menu that shows which legends are unlocked and leads to each in the
/// gallery. It appears open and slides shut; a tap anywhere on it slides it the other way.
class LegendDrawer : public Item {
public:
    LegendDrawer(Item& parent, Shell& shell);

private:
    void addLegend(int legend, QPointF position);
    void funcViewInGal(const QString& button);
    void funcShowHideBrd();
    void slide(double from, double to, Millis duration);

    Shell& shell_;
    Subscription legGrpTween_;
};

} // namespace kavanti
