#pragma once

#include "stage/picture.h"

namespace kavanti {

/// A strip of àdìrẹ cloth, repeated from the middle to fill its width.
class Border : public Item {
public:
    static constexpr double thickness = 70;

    Border(Item& parent, QPointF position, double width);

protected:
    void draw(QPainter& painter) override;
};

/// A screen's background, named as in pictures/backdrops/, with the border along the bottom.
/// It reaches past the stage, and only as much of it is drawn as can be seen.
class Backdrop : public Picture {
public:
    Backdrop(Item& parent, const QString& name);

protected:
    Shown shown() const override;
};

/// Draws ahead every backdrop there is, as `parent` would show it, for the screens to come: each
/// then unpacks its backdrop rather than draw it. A few backdrops serve every screen.
void drawBackdropsAhead(Item& parent);

} // namespace kavanti
