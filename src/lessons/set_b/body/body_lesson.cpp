/*
 * Runs a lesson in which a child's figure stops at five views and the part that is tapped is
 * named. The constructor lays out numbered pages: a stop page halts and furnishes the figure
 * through enterStop, and a labelled page ahead of the next stop starts the move there. Buttons and
 * swipes play from those labels. What a stop puts on the figure belongs to a Placed object held by
 * the visit, while found_ outlasts the stops so that tapped markers stay hidden.
 */
#include "lessons/set_b/body/body_lesson.h"

#include "kit/backdrop.h"
#include "stage/stage.h"
#include "stage/tween.h"

#include <numbers>

namespace kavanti {
namespace {

/// Where a view of the child is shown; a view fills its height.
constexpr QRectF figureWindow{280, 40, 1200, 840};
constexpr QPointF upButton{1640, 290};
constexpr QPointF downButton{1640, 560};

// These must rise in this order, as pages are appended, and the gap before a stop sets how long
// the move to it takes.
constexpr int headPage = 30;
constexpr int trunkPage = 60;
constexpr int legsPage = 80;
constexpr int trunk2Page = 98;
constexpr int head2Page = 128;

/// A pointer arrow beats as long as it is shown.
constexpr Millis beat = 900ms;

/// Where the marker `hint` is drawn. The head's parts lie close together, so their markers stand
/// beside the face with a line to each part, and leave the face itself clear to see.
QString markerPlace(const BodyFigure& figure, const QString& hint)
{
    // For hintNeck this gives leadNeck; if the drawing has no such part, the hint's own name is
    // used.
    const QString aside = "lead" + hint.mid(QStringView(u"hint").size());
    return figure.has(aside) ? aside : hint;
}

} // namespace

/// What stands on the child for one stay on a view; leaving the view takes it all away.
struct BodyLesson::Placed {
    explicit Placed(const Stop& shown) : stop(shown) {}
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

    const Stop& stop;
    std::map<QString, Item*> arrows; ///< by the names of the first views
    std::map<QString, Item*> closeUps;
    std::map<QString, Item*> hints;
    std::map<QString, Subscription> beats;
    std::vector<QPointer<Item>> items;

    ~Placed()
    {
        // An item destroyed earlier has left a null pointer here and is skipped.
        for (const QPointer<Item>& item : items) {
            if (item)
                item->discard();
        }
    }
};

BodyLesson::BodyLesson(Item& parent, Shell& shell)
    : PictureLesson(parent, shell,
                    {.backdrop = "cloth",
                     .set = Set::B,
                     .topic = "body",
                     .title = "bodyparts/bodyparts.mp3",
                     .homeNote = "btnHomeBodyMenu",
                     .game = "bp",
                     .invitation = "pictures.tap.body",
                     .namings = bodyNamings()}),
      figure_([this]() -> BodyFigure& {
          // The child goes on past the window, but not over the border along the bottom.
          const QRectF shown = stage().shownArea();
          Item& frame = add<Item>(
              QRectF(shown.topLeft(), QPointF(shown.right(), shown.bottom() - Border::thickness)));
          frame.setFlag(QGraphicsItem::ItemClipsChildrenToShape);
          // The window is shifted into the frame's coordinates: if the shown area started at -100,
          // 0, its corner at 280, 40 would become 380, 40.
          return frame.add<BodyFigure>(figureWindow.translated(-shown.topLeft()), BodyView::Head);
      }()),
      stops_{
          {headPage, BodyView::Head, "mcBoy", "", "", "head", "", "btnD1", ""},
          {trunkPage, BodyView::Trunk, "mcBoy2", "", "", "trunk", "head2", "btnD2", "btnU2"},
          {legsPage, BodyView::Legs, "mcBoy3", "", "", "gift", "trunk2", "btnD4", "btnU4", false},
          {trunk2Page, BodyView::Trunk, "mcBoy4", "4", "4", "trunk", "head2", "btnD5", "btnU5"},
          {head2Page, BodyView::Head, "mcBoy5", "2", "3", "head", "", "btnD6", ""}},
      swipes_(stage().pointer().swiped.subscribe([this](Swipe swipe) { onSwipe(swipe); }))
{
    setDrawing(figure_);
    addIntro([this] { gotoAndStop(headPage); });
    fillTo(headPage - 1);
    addStop(stops_[0]);
    addMove("head", BodyView::Trunk, trunkPage);
    addStop(stops_[1]);
    addMove("trunk", BodyView::Legs, legsPage);
    addStop(stops_[2]);
    addMove("trunk2", BodyView::Trunk, trunk2Page);
    addStop(stops_[3]);
    addMove("head2", BodyView::Head, head2Page);
    addStop(stops_[4]);
    addGift();
    gotoAndStop(1);
}

void BodyLesson::addStop(const Stop& stop)
{
    fillTo(stop.page - 1);
    // The page keeps a reference into stops_, so that vector must not grow or be reassigned
    // afterwards.
    addPage({}, [this, &stop](Visit& visit) { enterStop(stop, visit); });
}

void BodyLesson::addMove(const QString& label, BodyView view, int arrivalPage)
{
    const int page = pageCount() + 1;
    // The move lasts as long as the pages up to the arrival take to play. From label head on page
    // 31 to page 60 that is 29 pages divided by pagesPerSecond.
    addPage(label, [this, view, time = Millis(1s) * (arrivalPage - page) / pagesPerSecond](Visit&) {
        figure_.showView(view, time);
    });
}

void BodyLesson::enterStop(const Stop& stop, Visit& visit)
{
    // Halts playback on arrival; the qualifier is needed because the parameter hides the method.
    this->stop();
    if (stop.page == headPage)
        found_.clear(); // a new way in from the lesson intro shows every marker again
    enterView(visit, "mcTitleBp2");
    figure_.setObjectName(stop.figure);
    figure_.showView(stop.view);
    caption().clear();
    if (stop.view == BodyView::Head)
        figure_.mouth().gotoAndStop("static");

    auto placed = std::make_shared<Placed>(stop);
    // On the second head view btnHair becomes btnHair2 but btnNeck becomes btnNeck3. The maps
    // below keep the plain ids as keys, so tap can match them against the hotspot tables.
    const auto nameOf = [&stop](const QString& id) {
        const bool neck = id.contains("Neck") || id.contains("Adam");
        return id + (neck ? stop.neckSuffix : stop.suffix);
    };
    for (const BodyHotspot& spot : hotspotsOf(stop.view)) {
        for (const QString& hint : spot.hints) {
            // Parts of one group share markers, as btnNeck and btnAdam share hintNeck, and the
            // marker must be added once.
            if (placed->hints.contains(hint))
                continue;
            Item& marker = figure_.addPart(markerPlace(figure_, hint), hint);
            marker.setVisible(!found_.contains(hint));
            placed->hints[hint] = &marker;
            placed->items.emplace_back(&marker);
        }
    }
    for (const BodyHotspot& spot : hotspotsOf(stop.view)) {
        // The handler holds a plain pointer: a shared one would let the items keep alive the
        // object whose destruction removes them.
        const Action onTap = [this, &spot, raw = placed.get()] { tap(spot, *raw); };
        for (const QString& area : spot.areas) {
            Item& item = spot.closeUp ? figure_.addPart(area, nameOf(area))
                                      : figure_.addTapArea(area, nameOf(area), onTap);
            if (spot.closeUp) {
                item.onTap(onTap);
                item.hide();
                placed->closeUps[area] = &item;
            }
            placed->items.emplace_back(&item);
        }
        for (const QString& arrow : spot.arrows) {
            Item& item = figure_.addPart(arrow, nameOf(arrow));
            item.hide();
            placed->arrows[arrow] = &item;
            placed->items.emplace_back(&item);
        }
    }
    // Markers and arrows over the places to tap, which they leave tappable.
    for (auto& [id, item] : placed->hints)
        item->setZValue(1);
    for (auto& [id, item] : placed->arrows)
        item->setZValue(1);

    const auto move = [this](const QString& label) { gotoAndPlay(label); };
    if (!stop.upButton.isEmpty()) {
        auto& up = visit.addNamed<RoundButton>(stop.upButton, Sign{"up", palette::palm}, upButton);
        up.onTap([move, &stop] { move(stop.up); });
    }
    auto& down =
        visit.addNamed<RoundButton>(stop.downButton, Sign{"down", palette::palm}, downButton);
    down.onTap([move, &stop] { move(stop.down); });

    // Hands the placed items to the visit, whose end then releases them.
    visit.keep(Subscription(placed));
}

void BodyLesson::tap(const BodyHotspot& spot, Placed& placed)
{
    // Remembered across stops: hintHand1 tapped on page 60 stays hidden on page 98.
    for (const QString& hint : spot.hints) {
        found_.insert(hint);
        placed.hints.at(hint)->hide();
    }
    caption().name(spot.naming.label);

    // Finds a close-up's group from its plain area id, because closeUps stores items without their
    // hotspot.
    const auto group = [](const QString& id) {
        for (const BodyView view : {BodyView::Head, BodyView::Trunk, BodyView::Legs}) {
            for (const BodyHotspot& other : hotspotsOf(view)) {
                if (other.closeUp && other.areas.contains(id))
                    return other.group;
            }
        }
        return BodyGroup::None;
    };
    // A close-up carries its group's value, so tapping btnNavel keeps btnWaist in view, while a
    // part of another group or of None hides both.
    for (auto& [id, item] : placed.closeUps)
        item->setVisible(spot.group != BodyGroup::None && group(id) == spot.group);
    for (auto& [id, arrow] : placed.arrows) {
        Item* item = arrow;
        const bool shown = spot.arrows.contains(id);
        item->setVisible(shown);
        if (!shown) {
            placed.beats.erase(id);
        } else if (!placed.beats.contains(id)) {
            // An arrow that is already beating is left to go on, so a second tap on the same part
            // does not restart it.
            placed.beats[id] =
                animate(stage().clock(), {.to = 1, .duration = 1h}, [item](double done) {
                    // An hour holds 4000 beats of 900 ms. The arrow has size 1 on whole turns and
                    // 1.12 halfway between them.
                    const double turns = done * (Millis(1h) / beat);
                    const double grow = 1 + 0.12 * std::abs(std::sin(std::numbers::pi * turns));
                    transformAbout(*item, item->boundingRect().center(), 0, grow, grow);
                });
        }
    }

    // The reset must come before the spot's own shape is set, or it would wipe that shape out.
    // Taps inside the mouth group skip it.
    if (placed.stop.view == BodyView::Head && spot.group != BodyGroup::Mouth)
        figure_.mouth().gotoAndStop("static");
    if (!spot.action.mouth.isEmpty())
        figure_.mouth().gotoAndStop(spot.action.mouth);
    if (spot.action.move)
        figure_.play(*spot.action.move, spot.action.replay);

    say(spot.naming.sound);
}

const BodyLesson::Stop* BodyLesson::stopShown() const
{
    // Page numbers must match exactly, so the pages between stops give null and swipes there do
    // nothing.
    const auto found = std::ranges::find(stops_, page(), &Stop::page);
    return found == stops_.end() ? nullptr : &*found;
}

void BodyLesson::onSwipe(Swipe swipe)
{
    const Stop* stop = stopShown();
    if (!stop)
        return; // the lesson intro, the gift page and the moves between views
    // Swiping up brings the lower view. The legs stop has swipeDown false, so an upward swipe does
    // nothing there, though its down button plays from gift.
    if (swipe == Swipe::Up && stop->swipeDown)
        gotoAndPlay(stop->down);
    else if (swipe == Swipe::Down && !stop->up.isEmpty())
        gotoAndPlay(stop->up);
}

} // namespace kavanti
