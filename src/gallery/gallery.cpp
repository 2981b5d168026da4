/*
 * Lets the user page along the strip of legends and read about each. The clip has a single page,
 * whose visit places the strip, builds the tiles and connects the swipes and arrows. The strip's x
 * is the only record of the present position: paging changes it by whole steps, and the bar of
 * dots is set from it afterwards. A tap on a tile branches on whether its legend is unlocked, and
 * then sets the parchment, the texts in all three languages and the star together.
 */
#include "gallery/gallery.h"

#include "gallery/descriptions.h"
#include "gallery/gallery_tiles.h"
#include "gallery/legends.h"
#include "kit/button.h"
#include "stage/panel.h"
#include "stage/picture.h"
#include "stage/stage.h"

namespace kavanti {
namespace {

constexpr double stripY = 150;

/// Where each tile lies on the strip, by legend. The tiles are not evenly spaced: every gift
/// button opens the gallery at a position from which its own legend is wholly in view, and every
/// position shows at least one tile.
constexpr std::array<double, legendCount> tileX{
    10,   550,  1090, 1640, 2180, 2720, 3260,  3810,  4350,  4950,  5550,
    6150, 6750, 7350, 7950, 8660, 9380, 10100, 10810, 11440, 12060,
};

/// The position at which each gift button opens the gallery.
const std::map<QString, int> openingPositions{
    {"mcGift1", 1},   {"mcGift2", 1},   {"mcGift3", 2},   {"mcGift4", 2},   {"mcGift5", 4},
    {"mcGift6", 4},   {"mcGift7", 5},   {"mcGift8", 6},   {"mcGift9", 6},   {"mcGift10", 7},
    {"mcGift11", 10}, {"mcGift12", 10}, {"mcGift13", 12}, {"mcGift14", 12}, {"mcGift15", 12},
    {"mcGift16", 15}, {"mcGift17", 15}, {"mcGift18", 16}, {"mcGift19", 18}, {"mcGift21", 19},
};

// Position 1 gives 50, position 2 gives -550 and position 19 gives -10750, which is lastX. All are
// whole numbers that a double holds exactly, so the strip's x can be compared with them by ==.
double xOf(int position)
{
    return Gallery::firstX - Gallery::step * (position - 1);
}

constexpr QRectF barBox(580, 700, 760, 40);
constexpr double dot = 28;
constexpr QRectF scrollBox(190, 748, 1540, 328);
constexpr QRectF textBox = scrollBox.adjusted(110, 26, -110, -22);
constexpr double arrowY = 842;
constexpr double starSide = 130;
constexpr double lockSide = 120;

/// One dot per position; the present one is gold.
void addBarPages(Clip& bar)
{
    // Page numbers equal positions, which is what lets detProgBar go to a page by position.
    for (int position = 1; position <= Gallery::positions; ++position) {
        bar.addPage({}, [&bar, position](Visit& visit) {
            // With 19 positions across 760 the pitch is 40, so the first dot is centred on 20 and
            // the last on 740. The present dot grows around its own centre and leaves the others
            // in place.
            const double pitch = bar.width() / Gallery::positions;
            for (int each = 1; each <= Gallery::positions; ++each) {
                const bool here = each == position;
                const double side = here ? dot + 10 : dot;
                const QRectF box(pitch * (each - 0.5) - side / 2, (bar.height() - side) / 2, side,
                                 side);
                visit.add<Panel>(box, PanelStyle{here ? palette::gold : palette::cream, side / 2,
                                                 palette::indigo, 4});
            }
        });
    }
}

} // namespace

Gallery::Gallery(Item& parent, Shell& shell)
    : Clip(parent), shell_(shell), mcGalSym_(addNamed<Item>("mcGalSym")),
      mcGalBar_(addNamed<Clip>("mcGalBar", barBox)),
      mcScroll_(addNamed<DescriptionScroll>("mcScroll", scrollBox))
{
    addBarPages(mcGalBar_);
    mcGalSym_.setPos(firstX, stripY);
    mcGalBar_.gotoAndStop(1);

    // These are in the order of the Language enumerators, whose values index both this array and
    // descriptions_.
    constexpr std::array names{"mcTextGalDes", "mcTextGalDesPor", "mcTextGalDesSp"};
    for (const Language language : allLanguages) {
        const auto index = static_cast<std::size_t>(language);
        descriptions_.at(index) =
            &addNamed<Descriptions>(names.at(index), textBox, shell.course(), language);
    }

    auto& previous = addNamed<RoundButton>("btnGalL0", Sign{"back", palette::palm},
                                           QPointF(stage().safeArea().left + 10, arrowY));
    auto& next = addNamed<RoundButton>(
        "btnGalR0", Sign{"forward", palette::palm},
        QPointF(stage().safeArea().right - RoundButton::diameter - 10, arrowY));

    addPage({}, [this, &previous, &next](Visit&) {
        stop();
        detGalOrder();
        addTiles();
        swipes_ = stage().pointer().swiped.subscribe([this](Swipe swipe) {
            if (swipe == Swipe::Right)
                funcIntroGalL0();
            else if (swipe == Swipe::Left)
                funcIntroGalR0();
        });
        previous.onTap([this] { funcIntroGalL0(); });
        next.onTap([this] { funcIntroGalR0(); });
        unlockedChn_ = {};
    });
    gotoAndStop(1);
}

/// Each tile gets its look and its one tap handler for the visit; no star shows yet.
void Gallery::addTiles()
{
    const Progress& progress = shell_.progress();
    for (int legend = 1; legend <= legendCount; ++legend) {
        const QPointF at(tileX.at(legend - 1), 0);
        // Read once for the visit and captured by the tap handler below, so a tile's look and what
        // a tap on it does always agree.
        const bool unlocked = isUnlocked(legend, progress);
        Clip* tile = nullptr;
        if (legend == finalLegend) {
            tile = &mcGalSym_.add<FinalTile>(shell_, at);
        } else if (legend == userLegend) {
            auto& user = mcGalSym_.add<UserLegendTile>(shell_, at);
            // The tile's constructor has already put it on a locked look, so only the unlocked
            // case needs a move.
            if (unlocked)
                user.showLeg();
            tile = &user;
        } else {
            tile = &mcGalSym_.add<LegendTile>(shell_, at, legend);
        }
        tile->setObjectName(QString("mcGal%1").arg(legend));
        // The user's tile picks its page by the label of the character, so the page numbers 1 and
        // 2 of the other tiles don't apply to it.
        if (legend != userLegend)
            tile->gotoAndStop(unlocked ? 2 : 1);
        tile->onTap([this, legend, unlocked] {
            if (unlocked)
                funcDisplayGalDesc(legend);
            else
                funcNoDisplayGalDesc(legend);
        });

        // The final tile draws a padlock on its own locked page.
        if (legend != finalLegend) {
            auto& overlay = mcGalSym_.addNamed<Panel>(
                QString("gallk%1").arg(legend),
                QRectF(at + QPointF(tileSize.width() - lockSide + 14, -14),
                       QSizeF(lockSide, lockSide)),
                PanelStyle{palette::laterite, lockSide / 2, palette::cream, 6});
            overlay.add<Picture>(overlay.boundingRect().adjusted(24, 22, -24, -26), "glyphs/lock");
            // A tap on the padlock itself does nothing.
            overlay.onTap([] {});
            overlay.setVisible(!unlocked);
        }
        auto& star = mcGalSym_.addNamed<Picture>(
            QString("galStar%1").arg(legend),
            QRectF(at - QPointF(starSide / 3, starSide / 3), QSizeF(starSide, starSide)),
            "legends/star");
        star.setVisible(false);
        // The stars are added in legend order, because detStat finds the star of a legend at index
        // legend - 1.
        galStars_.push_back(&star);
    }
}

void Gallery::detGalOrder()
{
    // A button that isn't in the table leaves the strip where it is. For example, "mcGift5" opens
    // position 4, so x becomes -1750 and the fifth tile, at 2180 on the strip, appears at 430.
    const auto found = openingPositions.find(shell_.notes().txtGalBtn);
    if (found != openingPositions.end())
        mcGalSym_.setX(xOf(found->second));
    detProgBar(mcGalSym_.x());
}

void Gallery::funcIntroGalL0()
{
    // The strip rests exactly on firstX after any number of steps back, so this test is enough to
    // keep it from running past the first tile.
    if (mcGalSym_.x() != firstX)
        mcGalSym_.setX(mcGalSym_.x() + step);
    afterPaging();
}

void Gallery::funcIntroGalR0()
{
    if (mcGalSym_.x() != lastX)
        mcGalSym_.setX(mcGalSym_.x() - step);
    afterPaging();
}

/// Even at either end, paging puts the descriptions away.
void Gallery::afterPaging()
{
    // All three languages are moved, though one is seen, so that none is left showing an old text.
    for (Descriptions* description : descriptions_)
        description->gotoAndStop(1);
    mcScroll_.gotoAndStop(DescriptionScroll::restingPage);
    detProgBar(mcGalSym_.x());
}

void Gallery::detProgBar(double x)
{
    for (int position = 1; position <= positions; ++position) {
        // An x that matches no position would leave the bar on the dot it had.
        if (x == xOf(position))
            mcGalBar_.gotoAndStop(position);
    }
}

void Gallery::funcDisplayGalDesc(int legend)
{
    // The final legend has no description of its own when unlocked, so the screen changes before
    // the parchment or the stars are touched.
    if (legend == finalLegend) {
        shell_.showScreen(screen::finale);
        return;
    }
    openDescription(QString("gal%1").arg(legend));
    detStat(legend);
}

void Gallery::funcNoDisplayGalDesc(int legend)
{
    openDescription(QString("gal%1b").arg(legend));
    playLockedSnd();
    detStat(legend);
}

// Going to "open" restarts the unrolling even if the parchment is already open. The label must be
// one that Descriptions adds: "gal5" for the fifth legend unlocked, "gal5b" for it locked.
void Gallery::openDescription(const QString& label)
{
    mcScroll_.gotoAndPlay("open");
    for (Descriptions* description : descriptions_)
        description->gotoAndPlay(label);
}

void Gallery::playLockedSnd()
{
    // Cutting the last sound first keeps quick taps on locked tiles from piling up.
    unlockedChn_.cut();
    unlockedChn_ = shell_.mixer().play(builtin::MissSound);
}

// Shows the star of one legend and hides the other twenty, so there is no need to remember which
// was shown before.
void Gallery::detStat(int legend)
{
    for (int each = 1; each <= legendCount; ++each)
        galStars_.at(each - 1)->setVisible(each == legend);
}

} // namespace kavanti
