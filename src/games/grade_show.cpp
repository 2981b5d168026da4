/*
 * Shows a grade by jumping to the page that bears its label, where stars, a name and, for the best
 * grade, sparkles are added and set moving. The constructor registers the pages and rests on the
 * first; play() picks one through labelOf(). The pieces and their animations belong to the visit
 * of a page, and their movement follows the stage's clock.
 */
#include "games/grade_show.h"

#include "kit/palette.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr double starSide = 170;
constexpr Millis popTime = 420ms;
// Shorter than popTime, so each star starts before the last one has settled: three stars start at
// 0, 260 and 520 ms and are done at 940 ms.
constexpr Millis popGap = 260ms;

} // namespace

QString labelOf(Grade grade)
{
    // In the order of Grade's enumerators, and spelt as the pages are; a label that differs would
    // lead to no page.
    constexpr std::array labels{"ohoh", "nicetry", "good", "verygood", "excellent"};
    return labels.at(static_cast<std::size_t>(grade));
}

GradeShow::GradeShow(Item& parent, const QRectF& box, const Course& course)
    : Clip(parent, box), course_(course)
{
    // The first page is left empty, so that no animation runs before play() is called.
    addPage("rest");
    addPage("ohoh", [this](Visit& visit) {
        addStars(visit, 1, false);
        addName(visit, "ohoh");
    });
    addPage("nicetry", [this](Visit& visit) {
        addStars(visit, 1, true);
        addName(visit, "nicetry");
    });
    addPage("good", [this](Visit& visit) {
        addStars(visit, 2, true);
        addName(visit, "good");
    });
    addPage("verygood", [this](Visit& visit) {
        addStars(visit, 3, true);
        addName(visit, "verygood");
    });
    addPage("excellent", [this](Visit& visit) {
        // The sparkles go in before the stars and the name, which are therefore painted over them.
        addSparkles(visit);
        addStars(visit, 3, true);
        addName(visit, "excellent");
    });
    gotoAndStop(1);
}

void GradeShow::play(Grade grade)
{
    gotoAndStop(labelOf(grade));
}

void GradeShow::addStars(Visit& visit, int count, bool lit)
{
    const double gap = 20;
    // Three stars take 3 * 170 + 2 * 20 = 550; in a box 760 wide the first starts at 105.
    const double row = count * starSide + (count - 1) * gap;
    double left = (width() - row) / 2;
    for (int i = 0; i < count; ++i, left += starSide + gap) {
        // The middle one of three stands a little higher, as on a podium.
        const double lift = (count == 3 && i == 1) ? 30 : 0;
        auto& star =
            visit.add<Picture>(QRectF(left, 40 - lift + 30, starSide, starSide), "noto/star");
        // Scaling and turning work from the item's origin, its top left corner, unless that is
        // moved to the centre.
        star.setTransformOriginPoint(star.boundingRect().center());
        // The star of a run with nothing right is dimmed and wobbles instead of popping up.
        if (!lit) {
            star.setOpacity(0.4);
            addWobble(visit, star);
            continue;
        }
        // Handed to the visit because the callback refers to a star that lives on this page.
        visit.keep(animate(stage().clock(),
                           {.from = 0,
                            .to = 1,
                            .duration = popTime,
                            .curve = QEasingCurve::OutBack,
                            .delay = popGap * i},
                           [&star](double scale) { star.setScale(scale); }));
    }
}

void GradeShow::addWobble(Visit& visit, Item& star)
{
    visit.keep(animate(stage().clock(),
                       {.from = 0, .to = 1, .duration = 1600ms, .curve = QEasingCurve::Linear},
                       [&star](double along) {
                           // Three full swings of up to 18 degrees that fade out: a twelfth of the
                           // way in the star leans 16.5 degrees, and at the end it stands upright.
                           star.setRotation(18 * std::sin(along * 6 * M_PI) * (1 - along));
                       }));
}

void GradeShow::addSparkles(Visit& visit)
{
    // Fractions of the box's width and height for the top left corners; the first lies slightly
    // outside on the left.
    constexpr std::array<QPointF, 4> spots{QPointF(-0.02, 0.05), QPointF(0.86, 0.02),
                                           QPointF(0.04, 0.42), QPointF(0.84, 0.44)};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        auto& sparkle = visit.add<Picture>(
            QRectF(spots[i].x() * width(), spots[i].y() * height(), 110, 110), "noto/sparkles");
        sparkle.setTransformOriginPoint(sparkle.boundingRect().center());
        visit.keep(animate(stage().clock(),
                           {.from = 0,
                            .to = 1,
                            .duration = 2400ms,
                            .curve = QEasingCurve::Linear,
                            .delay = 300ms * static_cast<int>(i)},
                           [&sparkle](double along) {
                               // The size pulses four times between 0.6 and 1 during a quarter
                               // turn, and ends at 0.6.
                               sparkle.setScale(0.6 + 0.4 * std::abs(std::sin(along * 4 * M_PI)));
                               sparkle.setRotation(90 * along);
                           }));
    }
}

void GradeShow::addName(Visit& visit, const QString& label)
{
    const QRectF box(0, height() - 130, width(), 120);
    auto& name = visit.add<Multilingual>(box, TextStyle{.size = 84, .colour = palette::indigo},
                                         course_.text("grade." + label));
    name.setTransformOriginPoint(name.boundingRect().center());
    // The curve overshoots, so the name grows slightly past its full size before it settles at 1.
    visit.keep(animate(stage().clock(),
                       {.from = 0.6, .to = 1, .duration = 500ms, .curve = QEasingCurve::OutBack},
                       [&name](double scale) { name.setScale(scale); }));
}

} // namespace kavanti
