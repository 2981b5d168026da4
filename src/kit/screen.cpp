/*
 * Gives screens their common frame: a backdrop, taps that click and lead on through the shell, and
 * a home button and points card placed from the safe area's right edge.
 */
#include "kit/screen.h"

#include "kit/backdrop.h"
#include "stage/stage.h"

namespace kavanti {

namespace {

/// A screen that has stood this long is read, listened to or played with, and the backdrops of
/// those after it are drawn meanwhile.
constexpr Millis drawAheadAfter = 300ms;

} // namespace

Screen::Screen(Item& parent, Shell& shell, const QString& backdrop, DrawAhead ahead)
    : Clip(parent), shell_(shell)
{
    add<Backdrop>(backdrop);
    if (ahead == DrawAhead::Backdrops)
        drawAhead_ = stage().clock().after(drawAheadAfter, [this] { drawBackdropsAhead(*this); });
}

const SafeArea& Screen::safeArea() const
{
    return stage().safeArea();
}

void Screen::onClick(Item& item, Action action)
{
    // The click plays first, since the action may lead away from this screen.
    item.onTap([this, action = std::move(action)] {
        shell_.playClickMn();
        action();
    });
}

void Screen::leadTo(Item& item, const QString& label)
{
    onClick(item, [this, label] { shell_.showScreen(label); });
}

RoundButton& Screen::addHomeButton(const QString& name, const QColor& ground)
{
    const double x = safeArea().right - RoundButton::diameter - SafeArea::padding;
    return addNamed<RoundButton>(name, Sign{"home", ground}, QPointF(x, topRow()));
}

void Screen::addPoints(const QString& name)
{
    // Starts 540 left of the safe edge and is 360 wide, so it ends 180 short: with the edge at
    // 1900, it spans 1360 to 1720.
    const QRectF box(safeArea().right - 540, topRow() + 18, 360, 100);
    Item& face = add<Card>(box, CardStyle{.radius = 45}).face();
    face.add<Picture>(QRectF(18, 10, 68, 68), "noto/star");

    const QRectF digits = face.boundingRect().adjusted(92, 0, -24, 0);
    const TextStyle style{.size = 58, .colour = palette::indigo};
    const QString& points = shell_.progress().txtPoints();
    face.addNamed<Label>(name, digits, style, points);
    // Until points are loaded or awarded the named label stays empty, and a second, unnamed one
    // shows 0 in the same box.
    if (points.isEmpty())
        face.add<Label>(digits, style, QString::number(0));
}

} // namespace kavanti
