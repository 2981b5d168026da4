/*
 * Draws the parchment and the texts that are read on it, as two separate clips that the gallery
 * moves together. The parchment's pages are the steps of an unrolling animation, each drawn for
 * its share of the full width, followed by one page that is rolled up. The texts have a labelled
 * page for each description, which fades in when the clip goes to its label. Both clips stop
 * themselves on the pages where they are to rest.
 */
#include "gallery/descriptions.h"

#include "gallery/legends.h"
#include "kit/palette.h"
#include "stage/label.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

// The rolled-up page is added straight after these, so DescriptionScroll::restingPage has to stay
// one higher than this.
constexpr int openingPages = 14;
constexpr double rollWidth = 70;
constexpr double headingHeight = 78;

} // namespace

DescriptionScroll::DescriptionScroll(Item& parent, const QRectF& box) : Clip(parent, box)
{
    for (int page = 1; page <= openingPages; ++page) {
        addPage(page == 1 ? "open" : "", [this, page](Visit& visit) {
            if (page == openingPages)
                stop();
            // The easing opens the parchment fast and then slows down: page 7 is halfway through
            // the steps, but its share is already 1 - 0.5³ = 0.875. Page 14 has share 1, which is
            // fully open.
            unrolled(visit, QEasingCurve(QEasingCurve::OutCubic)
                                .valueForProgress(static_cast<double>(page) / openingPages));
        });
    }
    addPage({}, [this](Visit& visit) {
        stop();
        unrolled(visit, 0);
    });
    gotoAndStop(restingPage);
}

/// The parchment between two rolls, which part from the middle.
void DescriptionScroll::unrolled(Visit& visit, double share)
{
    const double middle = width() / 2;
    // Half the visible width of parchment. In a box 1540 wide the middle is 770, so a share of 1
    // gives 700 and leaves 70 at either end for a roll.
    const double half = (middle - rollWidth) * share;
    if (half > 0) {
        // The parchment is the same all across, so it is drawn once, open in full, and shown only
        // between the rolls: one drawn to fit there would be drawn and kept anew at every step.
        auto& between = visit.add<Item>(QRectF(middle - half, 12, 2 * half, height() - 24));
        between.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        const double open = middle - rollWidth;
        // The left edge is negative until the parchment is fully open, which keeps the picture
        // centred in the narrower item: with half at 350 and open at 700 it runs from -350 to
        // 1050, around 350.
        between.add<Picture>(QRectF(half - open, 0, 2 * open, between.height()),
                             "legends/parchment");
    }
    visit.add<Picture>(QRectF(middle - half - rollWidth, 0, rollWidth, height()), "legends/roll");
    visit.add<Picture>(QRectF(middle + half, 0, rollWidth, height()), "legends/roll");
    if (half <= 0) {
        // Rolled up, the two are tied with a ribbon.
        visit.add<Panel>(QRectF(middle - rollWidth - 10, height() / 2 - 22, 2 * rollWidth + 20, 44),
                         PanelStyle{palette::laterite, 14, palette::gold, 5});
    }
}

Descriptions::Descriptions(Item& parent, const QRectF& box, const Course& course, Language language)
    : Clip(parent, box)
{
    addPage({}, [this](Visit&) { stop(); });
    const auto textOf = [&](const QString& id) { return course.text(id).in(language); };
    for (const Legend& legend : gameLegends()) {
        const QString id = "legend." + legend.name;
        addDescription(QString("gal%1").arg(legend.number), textOf(id), textOf(id + ".about"));
    }
    // The user's legend isn't among the game legends, so it gets its pages by hand. The final
    // legend has a locked text but no "gal21", since a tap on it when unlocked leads to the final
    // screen instead.
    addDescription("gal20", textOf("legend.user"), textOf("legend.user.about"));
    for (const Legend& legend : gameLegends()) {
        addDescription(QString("gal%1b").arg(legend.number), textOf("legend.locked"),
                       textOf("legend." + legend.name + ".locked"));
    }
    addDescription("gal20b", textOf("legend.locked"), textOf("legend.user.locked"));
    addDescription("gal21b", textOf("legend.locked"), textOf("legend.final.locked"));
    gotoAndStop(1);
}

void Descriptions::addDescription(const QString& label, const QString& heading, const QString& body)
{
    // The page is drawn long after this call returns, so the texts are captured by value.
    addPage(label, [=, this](Visit& visit) {
        stop();
        // Both labels hang on one item, so that a single opacity fades them together.
        auto& shown = visit.add<Item>(boundingRect());
        shown.add<Label>(QRectF(0, 0, width(), headingHeight),
                         TextStyle{.size = 64, .colour = palette::laterite}, heading);
        shown.add<Label>(
            QRectF(0, headingHeight, width(), height() - headingHeight),
            TextStyle{.size = 38, .colour = palette::indigo, .weight = QFont::DemiBold}, body);
        visit.keep(animate(stage().clock(), {0, 1, 400ms, QEasingCurve::InOutQuad},
                           [&shown](double opacity) { shown.setOpacity(opacity); }));
    });
}

} // namespace kavanti
