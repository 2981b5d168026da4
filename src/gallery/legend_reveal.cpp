/*
 * Builds a clip of one empty rest page followed by a block of pages for each game legend, and
 * plays one block on request. The first page of a block creates the portrait and starts its
 * entrance, and the last stops playback and adds the text and the share button. The portrait and
 * the running entrance are the state that blocks share.
 */
#include "gallery/legend_reveal.h"

#include "gallery/legends.h"
#include "gallery/portrait.h"
#include "gallery/share_button.h"
#include "kit/multilingual.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

constexpr int pagesPerReveal = 15;
constexpr QRectF portraitBox(80, 30, 560, 480);
constexpr QRectF unlockTextBox(20, 560, 680, 100);
constexpr QPointF shareButtonAt(190, 690);

// Page 1 is the rest page, so legend 1 stops on page 16, legend 2 on page 31 and legend 19 on page
// 286.
int stopPageOf(int legend)
{
    return 1 + pagesPerReveal * legend;
}

} // namespace

LegendReveal::LegendReveal(Item& parent, Shell& shell, QPointF position)
    : Clip(parent, {position, size}), shell_(shell)
{
    addPage({}, [this](Visit&) {
        // The entrance animation holds references to children of the portrait, so it is cancelled
        // before the portrait is discarded.
        stop();
        coming_.cancel();
        if (portrait_)
            portrait_->discard();
    });
    // Stop pages are worked out from the legend's number, so the legends must come in ascending
    // order from 1 without a gap.
    for (const Legend& legend : gameLegends())
        addBlock(legend.number);
    gotoAndStop(1);
}

void LegendReveal::reveal(int legend)
{
    gotoAndPlay(QString("gal%1").arg(legend));
}

void LegendReveal::addBlock(int legend)
{
    addPage(QString("gal%1").arg(legend), [this, legend](Visit&) { showPortrait(legend); });
    // For legend 2 the label falls on page 17, the filling runs to page 30 and the stop page
    // becomes 31.
    fillTo(stopPageOf(legend) - 1);
    addPage({}, [this, legend](Visit& visit) {
        stop();
        detGalbLang(legend, visit);
    });
}

/// The portrait stays from the first page of its reveal to the stop page and after.
void LegendReveal::showPortrait(int legend)
{
    if (portrait_)
        portrait_->discard();
    // The lookup gives null for a number outside the table. Here the number comes from the table
    // itself, by way of the constructor's loop.
    const QString& name = gameLegend(legend)->name;
    portrait_ = &add<Item>(boundingRect());
    auto& rays = portrait_->add<Picture>(QRectF(-140, -160, 1000, 1000), "legends/rays");
    rays.setTransformOriginPoint(rays.boundingRect().center());
    portrait_->add<Panel>(QRectF(0, 540, size.width(), size.height() - 540),
                          PanelStyle{palette::cream, 40, palette::gold, 8});
    auto& framed = portrait_->add<Portrait>(
        portraitBox, "legends/" + name,
        shell_.course().text("legend." + name).in(Language::English), Lock::Unlocked);
    framed.setTransformOriginPoint(framed.boundingRect().center());

    // The entrance lasts as long as 15 pages take to play, so the portrait settles at about the
    // time the stop page comes.
    const Millis length = Millis(1s) * pagesPerReveal / pagesPerSecond;
    coming_ = animate(stage().clock(), {0, 1, length, QEasingCurve::OutBack},
                      [&rays, &framed](double done) {
                          framed.setScale(0.3 + 0.7 * done);
                          // OutBack runs past 1 before it settles. The scale may follow it, but
                          // opacity is held to 0 to 1. Doubling makes the portrait opaque at 0.5,
                          // when its scale is 0.65.
                          framed.setOpacity(std::clamp(done * 2, 0.0, 1.0));
                          rays.setRotation(90 * (1 - done));
                          rays.setOpacity(std::clamp(done, 0.0, 1.0));
                      });
}

void LegendReveal::detGalbLang(int legend, Visit& visit)
{
    auto& unlockText = visit.addNamed<Multilingual>(
        QString("mcGalUnlTx%1").arg(legend), unlockTextBox,
        TextStyle{.size = 56, .colour = palette::indigo}, shell_.course().text("legend.unlocked"));
    auto& share = visit.addNamed<ShareButton>(QString("btnShrGal%1b").arg(legend), shell_,
                                              shareButtonAt, shareKeyOf(legend));
    if (const auto language = shell_.lingo())
        unlockText.gotoAndStop(codeOf(*language));
    share.detLang();
}

} // namespace kavanti
