/*
 * Builds a drawer that lists the legends, each with a badge for its state and a gift button that
 * opens the gallery at its tile. The drawer starts open and at once slides shut, and a tap then
 * moves it between its two resting heights. Its y is also its state: a tap is acted on only when y
 * equals one of those heights. A gift button leaves its name in the shared notes, from which the
 * gallery works out where to open.
 */
#include "gallery/legend_drawer.h"

#include "gallery/legends.h"
#include "kit/backdrop.h"
#include "kit/button.h"
#include "stage/panel.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr double openY = 211;
constexpr double closedY = 1040;
constexpr Millis opening = 2s;
constexpr Millis closing = 3s;

/// Tall enough that its lower edge stays out of sight when it overshoots.
constexpr QRectF drawerBox(312, openY, 1490, 1500);

// Cells fill row by row. The ninth legend has index 8, so it lies in row 1, column 3, at x = 24 +
// 3 × 293 = 903 and y = 228 + 156 = 384.
constexpr int columns = 5;
constexpr QPointF firstCell(24, 228);
constexpr QSizeF cellPitch(293, 156);
constexpr double side = Button::smallest;

/// Page 1 shows a legend locked, page 2 unlocked.
class Badge : public Clip {
public:
    Badge(Item& parent, QPointF position, int legend) : Clip(parent, {position, QSizeF(side, side)})
    {
        // This is null for the final legend, which isn't a game legend; the unlocked look then
        // uses the final picture.
        const Legend* known = gameLegend(legend);
        addLook(legend, palette::indigo.lighter(150), "glyphs/lock");
        addLook(legend, palette::cream,
                known ? "legends/medallion-" + known->name : QString("legends/final"));
    }

private:
    void addLook(int legend, const QColor& ground, const QString& picture)
    {
        addPage({}, [=, this](Visit& visit) {
            auto& panel = visit.add<Panel>(boundingRect(), PanelStyle{ground, 28});
            panel.add<Picture>(QRectF(10, 10, side - 20, 72), picture);
            panel.add<Label>(QRectF(0, 80, side, 48), TextStyle{.colour = palette::inkOn(ground)},
                             QString::number(legend));
        });
    }
};

} // namespace

LegendDrawer::LegendDrawer(Item& parent, Shell& shell) : Item(parent, drawerBox), shell_(shell)
{
    add<Panel>(boundingRect(), PanelStyle{palette::indigo, 24, palette::gold, 8});
    add<Border>(QPointF(24, 36), width() - 48);
    // The button stands 100 above the drawer's top edge, so that it stays in reach when the drawer
    // is down: at closedY its top is at 940.
    addNamed<PillButton>("btnPull", QRectF(width() / 2 - 210, -100, 420, side),
                         Sign{"up", palette::laterite}, shell.course().text("drawer.pull"));
    addNamed<Multilingual>("mcLegUpdateTxt", QRectF(40, 118, width() - 80, 96),
                           TextStyle{.size = 64, .colour = palette::cream},
                           shell.course().text("drawer.title"));

    std::vector<int> legends;
    std::ranges::transform(gameLegends(), std::back_inserter(legends), &Legend::number);
    // The user's own legend is left out, so there is no gift button numbered 20, and the gallery's
    // table of opening positions has none either.
    legends.push_back(finalLegend);
    for (int cell = 0; const int legend : legends) {
        const auto [row, column] = std::div(cell++, columns);
        addLegend(legend,
                  firstCell + QPointF(column * cellPitch.width(), row * cellPitch.height()));
    }

    onTap([this] { funcShowHideBrd(); });
    slide(openY, closedY, closing);
}

void LegendDrawer::addLegend(int legend, QPointF position)
{
    // The state is read once, here, so a badge keeps its look for as long as this drawer exists.
    addNamed<Badge>(QString("updGal%1").arg(legend), position, legend)
        .gotoAndStop(isUnlocked(legend, shell_.progress()) ? 2 : 1);

    // The gallery looks this name up among its opening positions, so the two spellings have to
    // stay the same.
    const QString name = QString("mcGift%1").arg(legend);
    auto& gift = addNamed<Button>(name, QRectF(position.x() + side + 6, position.y(), side, side),
                                  CardStyle{palette::white, palette::gold, 28});
    gift.face().add<Picture>(gift.face().boundingRect().adjusted(18, 14, -18, -14),
                             "noto/wrapped-gift");
    gift.onTap([this, name] { funcViewInGal(name); });
}

void LegendDrawer::funcViewInGal(const QString& button)
{
    // The note has to be written before the screen changes, because the gallery reads it while it
    // is being built.
    shell_.notes().txtGalBtn = button;
    shell_.showScreen(screen::gallery);
}

void LegendDrawer::funcShowHideBrd()
{
    // The click sounds for every tap, even one that comes during a slide and moves nothing.
    shell_.playClickMn();
    // A slide ends exactly on its resting place; at any other height it is still moving.
    if (y() == closedY)
        slide(closedY, openY, opening);
    else if (y() == openY)
        slide(openY, closedY, closing);
}

void LegendDrawer::slide(double from, double to, Millis duration)
{
    // The elastic curve swings past `to` before it settles there. Callers pass openY and closedY
    // themselves, since funcShowHideBrd recognises a resting drawer by exact equality with them.
    legGrpTween_ = animate(stage().clock(), {from, to, duration, QEasingCurve::OutElastic},
                           [this](double y) { setY(y); });
}

} // namespace kavanti
