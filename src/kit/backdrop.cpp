/*
 * Paints a screen's background, larger than the stage, with a patterned strip along the visible
 * bottom edge. The backdrop sizes its box once from the safe area and works out on request which
 * part can be seen, while a signal from the scene keeps the strip in place. The same class serves
 * a hidden pass that has the pictures drawn before they are needed.
 */
#include "kit/backdrop.h"

#include "stage/stage.h"

#include <QPainter>

namespace kavanti {
namespace {

/// The view box of every backdrop: enough for any screen from 4:3 to 21:9.
constexpr QRectF painted(-360, -180, 2640, 1440);

constexpr double repeatWidth = 560;

/// The painting is enlarged only for a screen of a stranger shape than it allows for.
QRectF boxCovering(const SafeArea& area)
{
    // An area of 3000 by 1080 needs 3000 by 1440, so the box grows to 3000 by about 1636 around
    // the same centre. An area within 2640 by 1440 leaves it as painted.
    const QSizeF needed = area.rect().size().expandedTo(painted.size());
    QRectF box(QPointF(), painted.size().scaled(needed, Qt::KeepAspectRatioByExpanding));
    box.moveCenter(painted.center());
    return box;
}

} // namespace

Border::Border(Item& parent, QPointF position, double width)
    : Item(parent, {position, QSizeF(width, thickness)})
{
}

void Border::draw(QPainter& painter)
{
    const double pixelsPerUnit =
        painter.worldTransform().m11() * painter.device()->devicePixelRatio();
    const QSizeF repeat(repeatWidth, thickness);
    const QPixmap cloth = stage().pictures().pixmap(
        "emblems/adire", (repeat * pixelsPerUnit).toSize(), QRectF(QPointF(), repeat));
    QBrush brush(cloth);
    // The repeats start from the middle, and the scale undoes the pixel size: at 2 pixels per unit
    // a pixmap of 1120 by 140 covers 560 by 70 units.
    brush.setTransform(
        QTransform::fromTranslate(width() / 2, 0).scale(1 / pixelsPerUnit, 1 / pixelsPerUnit));
    painter.fillRect(boundingRect(), brush);
}

Backdrop::Backdrop(Item& parent, const QString& name)
    : Picture(parent, boxCovering(parent.stage().safeArea()), "backdrops/" + name)
{
    // With the box's top at -180 and the shown bottom at 1080, the strip goes to min(1260, 1440) -
    // 70 = 1190, its foot on the visible edge. The second bound keeps it inside the box.
    const auto placeBorder = [this, &border = add<Border>(QPointF(), width())] {
        border.setY(std::min(stage().shownArea().bottom() - y(), height()) - Border::thickness);
    };
    placeBorder();
    connect(&stage().scene(), &QGraphicsScene::sceneRectChanged, this, placeBorder);
}

void drawBackdropsAhead(Item& parent)
{
    Stage& stage = parent.stage();
    // Hidden, they are measured as if shown, and never drawn here.
    Item& holder = parent.add<Item>();
    holder.hide();
    std::vector<Picture*> backdrops;
    const QString folder = "backdrops";
    // The folder and its slash are cut off because the constructor adds them again.
    for (const QString& name : stage.pictures().namesIn(folder))
        backdrops.push_back(&holder.add<Backdrop>(name.mid(folder.size() + 1)));
    stage.drawAhead(backdrops);
    stage.destroyLater(holder);
}

Picture::Shown Backdrop::shown() const
{
    const QRectF seen = mapRectFromScene(stage().shownArea()) & boundingRect();
    // Turns box units back into painting units: 1 at the painted size, less when the box was
    // enlarged.
    const double shrink = painted.width() / width();
    return {.target = seen,
            .part = {painted.topLeft() + seen.topLeft() * shrink, seen.size() * shrink}};
}

} // namespace kavanti
