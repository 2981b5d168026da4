/*
 * Runs the two screens that move on by themselves, the intro and the rate box. Tweens on the
 * stage's clock move the drum and titles, while the clip's pages count the time: filler pages play
 * through to a last page whose script shows the next screen. The two run independently, so a
 * change to a tween's length doesn't move the page that leaves.
 */
#include "shell/intro.h"

#include "stage/stage.h"
#include "stage/tween.h"

#include <cmath>

namespace kavanti {
namespace {

constexpr int introPages = 105;
constexpr int rateBoxPages = 10;

constexpr QRectF drumBox(760, 40, 400, 400);

} // namespace

Intro::Intro(Item& parent, Shell& shell) : Screen(parent, shell, "dawn", DrawAhead::Nothing)
{
    auto& drum = add<Picture>(drumBox, "emblems/drum");
    // Three full swings that die away: a quarter of the way through, the angle is 12 * 0.75 *
    // sin(1.5 pi) = -9 degrees, and at the end it is 0, so the drum rests upright.
    const auto rock = [&drum](double progress) {
        constexpr double beats = 6;
        constexpr double degrees = 12;
        drum.setRotation(degrees * (1 - progress) * std::sin(progress * beats * std::numbers::pi));
    };
    tweens_.push_back(animate(stage().clock(), {.duration = 3s}, rock));

    fadeIn(add<Multilingual>(QRectF(460, 420, 1000, 250),
                             TextStyle{.size = 190, .colour = palette::indigo}, text("app.name")),
           1s);
    fadeIn(add<Multilingual>(QRectF(560, 635, 800, 110),
                             TextStyle{.size = 80, .colour = palette::indigo},
                             text("intro.welcome")),
           2700ms);

    addPage({}, [&shell](Visit&) { shell.mixer().play(builtin::ZivSnd); });
    // Filling up to page 104 makes the page added next number 105, the one that leaves.
    fillTo(introPages - 1);
    addPage({}, [&shell](Visit&) { shell.showScreen(screen::language); });
    gotoAndPlay(1);
}

void Intro::fadeIn(Item& item, Millis delay)
{
    // The resting height is taken before the tween moves the item; it starts 50 below that and
    // ends exactly on it.
    const auto apply = [&item, restingY = item.y()](double progress) {
        constexpr double rise = 50;
        item.setOpacity(progress);
        item.setY(restingY + rise * (1 - progress));
    };
    tweens_.push_back(animate(stage().clock(),
                              {.duration = 700ms, .curve = QEasingCurve::OutCubic, .delay = delay},
                              apply));
}

RateBox::RateBox(Item& parent, Shell& shell) : Screen(parent, shell, "village", DrawAhead::Nothing)
{
    auto& drum = add<Picture>(drumBox, "emblems/drum");
    drum.centreOn(stageRect.center());
    // OutBack carries the scale a little past 1 before it settles there.
    tween_ = animate(stage().clock(), {0.4, 1, 300ms, QEasingCurve::OutBack},
                     [&drum](double scale) { drum.setScale(scale); });

    fillTo(rateBoxPages - 1);
    addPage({}, [&shell](Visit&) { shell.showScreen(screen::menu); });
    gotoAndPlay(1);
}

} // namespace kavanti
