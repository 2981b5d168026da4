#include "lessons/set_d/clock_face.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

/// How each hand is drawn: its picture, the share of the dial's radius that it reaches, and where
/// on its picture it turns (pictures point to twelve).
struct HandLook {
    QString picture;
    QSizeF pictureSize;
    QPointF pivot;
    double tipY;
    double reach;
    QString name;
};

const std::array<HandLook, 3> looks{{
    {"set-d/hour-hand", {60, 160}, {30, 130}, 6, 0.52, "btnHourHand"},
    {"set-d/minute-hand", {40, 230}, {20, 210}, 4, 0.8, "btnMinHand"},
    {"set-d/second-hand", {40, 280}, {20, 222}, 8, 0.86, "btnSecHand"},
}};

/// The dial inside the rim, as a share of the picture's width.
constexpr double dialRadius = 212.0 / 512;
/// The least that a child's finger needs across a hand.
constexpr double touchWidth = 130;

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double halfDay = 12 * hour;

constexpr Millis turnTime = 6s;

double degreesOf(Hand which, double seconds)
{
    constexpr std::array period{halfDay, hour, minute};
    return 360 * std::fmod(seconds, period.at(static_cast<std::size_t>(which))) /
           period.at(static_cast<std::size_t>(which));
}

} // namespace

ClockFace::ClockFace(Item& parent, QPointF centre, double diameter, double seconds)
    : Item(parent, QRectF(centre - QPointF(diameter, diameter) / 2, QSizeF(diameter, diameter)))
{
    add<Picture>(boundingRect(), "set-d/clock-face");
    const double radius = diameter * dialRadius;
    for (std::size_t index = 0; const HandLook& look : looks) {
        const double scale = look.reach * radius / (look.pivot.y() - look.tipY);
        const QSizeF drawn = look.pictureSize * scale;
        const double width = std::max(drawn.width(), touchWidth);
        const QPointF pivot(width / 2, look.pivot.y() * scale);
        const QPointF corner = boundingRect().center() - pivot;

        Item& shown = addNamed<Item>(look.name, QRectF(corner, QSizeF(width, drawn.height())));
        shown.add<Picture>(QRectF(QPointF((width - drawn.width()) / 2, 0), drawn), look.picture);
        shown.setTransformOriginPoint(pivot);
        hands_.at(index++) = &shown;
    }
    show(seconds);
}

QPointF ClockFace::along(Hand which, double share) const
{
    const std::size_t index = static_cast<std::size_t>(which);
    const double reach = looks.at(index).reach * width() * dialRadius * share;
    const double angle = qDegreesToRadians(degreesOf(which, seconds_));
    return mapToParent(boundingRect().center() +
                       QPointF(std::sin(angle), -std::cos(angle)) * reach);
}

Subscription ClockFace::turnOnce(Hand which)
{
    constexpr std::array rounds{halfDay, hour, minute};
    const double from = seconds_;
    const double to = from + rounds.at(static_cast<std::size_t>(which));
    // The faster hands wait meanwhile: sixty turns of the second hand in an hour would only blur.
    return animate(stage().clock(),
                   {.from = from, .to = to, .duration = turnTime, .curve = QEasingCurve::InOutSine},
                   [this, which, from](double seconds) {
                       show(seconds);
                       for (int faster = static_cast<int>(which) + 1; faster < 3; ++faster) {
                           const auto held = static_cast<Hand>(faster);
                           hand(held).setRotation(degreesOf(held, from));
                       }
                   });
}

void ClockFace::show(double seconds)
{
    seconds_ = seconds;
    for (const Hand which : {Hand::Hour, Hand::Minute, Hand::Second})
        hand(which).setRotation(degreesOf(which, seconds));
}

} // namespace kavanti
