/*
 * Shows a drawn child through a window and moves his parts. The figure lays the drawing's parts on
 * one canvas, and a change of view slides that canvas, so whatever has been added to it goes
 * along. Moves are timed functions of progress from 0 to 1 that transform parts looked up by
 * drawing id, each kind with its own running record, so different moves can overlap. Talking is
 * the exception: it is a page of the mouth, which beats on timers and returns to rest.
 */
#include "kit/body_figure.h"

#include "stage/stage.h"
#include "stage/tween.h"

#include <numbers>

namespace kavanti {
namespace {

const QString drawingName = "body/child";

/// The drawing's frames of the three views.
QString frameOf(BodyView view)
{
    switch (view) {
    case BodyView::Head:
        return "viewHead";
    case BodyView::Trunk:
        return "viewTrunk";
    case BodyView::Legs:
        return "viewLegs";
    }
    return {};
}

/// Goes out and back `times` times as `progress` runs from 0 to 1.
double swing(double progress, int times = 1)
{
    // The sign changes from one beat to the next: with 4 times the value is 1 at progress 1/8, -1
    // at 3/8 and 0 at both ends.
    return std::sin(std::numbers::pi * times * progress);
}

// The same beats without the change of sign, for poses that go one way only: 2 times gives 1 at
// both 0.25 and 0.75.
double bump(double progress, int times = 1)
{
    return std::abs(swing(progress, times));
}

QPointF middleOf(const Item& item)
{
    return item.boundingRect().center();
}

/// The top of a limb, in the middle of its width: where it turns.
QPointF jointOf(const Item& item, double across)
{
    return {item.width() * across, 0};
}

} // namespace

Mouth::Mouth(Item& parent, const Drawing& drawing) : Clip(parent)
{
    const std::array<std::pair<QString, QString>, 5> shapes{{{"static", "mouthRest"},
                                                             {"mouth2", "mouthOpen"},
                                                             {"teeth", "mouthTeeth"},
                                                             {"tongue", "mouthTongue"},
                                                             {"lip", "mouthLip"}}};
    for (const auto& [page, id] : shapes)
        shapes_[page] = &add<DrawingPart>(drawing, id);
    // Two names for one shape, so that shapeOf("mouth") also finds it.
    shapes_["mouth"] = shapes_["mouth2"];

    for (const QString page : {"static", "mouth2", "teeth", "tongue", "lip"})
        addPage(page, [this, page](Visit&) { showShape(page); });
    addPage("mouth", [this](Visit& visit) {
        constexpr Millis beat = 220ms;
        constexpr int beats = 6;
        showShape("mouth2");
        // Open at 0 ms, shut at 220, open at 440 and so on until shut at 1100. At 1320 the clip
        // itself goes to "static", so that pageName() tells play() that the talking is over.
        for (int count = 1; count < beats; ++count)
            visit.after(beat * count,
                        [this, count] { showShape(count % 2 ? "static" : "mouth2"); });
        visit.after(beat * beats, [this] { gotoAndStop("static"); });
    });
    gotoAndStop("static");
}

void Mouth::showShape(const QString& page)
{
    // All are hidden before one is shown: "mouth" and "mouth2" share an item, so hiding the other
    // names afterwards could hide it again.
    for (const auto& [name, shape] : shapes_)
        shape->setVisible(false);
    shapes_.at(page)->setVisible(true);
}

// mouth_ is a reference and must be bound in the initialiser list, so the other parts are laid
// there too, the legs first and the mouth last. canvas_ and parts_ must stay declared before
// mouth_, because layer() uses both.
BodyFigure::BodyFigure(Item& parent, const QRectF& window, BodyView view)
    : Item(parent), drawing_(Drawing::shared(parent.stage(), drawingName)), window_(window),
      view_(view), canvas_(add<Canvas>(*drawing_)), mouth_([this]() -> Mouth& {
          for (const QString id : {"partLegL", "partLegR", "figure", "partBelly", "partShorts",
                                   "partArmL", "partArmR", "partEarL", "partEarR", "head",
                                   "partEyeL", "partEyeR", "partNose", "partCheek", "partChin"})
              layer(id);
          return canvas_.addNamed<Mouth>("mcMouth", *drawing_);
      }())
{
    canvas_.setPos(originFor(view));
}

Item& BodyFigure::layer(const QString& id)
{
    // The parts that move, by the names that they go by on the stage.
    static const std::map<QString, QString> names{{"partEyeL", "mcEyeL"}, {"partEyeR", "mcEyeR"},
                                                  {"partEarL", "mcEarL"}, {"partEarR", "mcEarR"},
                                                  {"partNose", "mcNose"}, {"partCheek", "mcCheek"},
                                                  {"partBelly", "mcBody"}};
    const auto named = names.find(id);
    Item& part = canvas_.addPart(id, named == names.end() ? QString() : named->second);
    // Kept by the drawing's id, not by the stage name, since motionOf() looks parts up that way.
    parts_[id] = &part;
    return part;
}

QPointF BodyFigure::originFor(BodyView view) const
{
    const QRectF frame = drawing_->bounds(frameOf(view));
    const double scale = window_.height() / frame.height();
    Q_ASSERT(qFuzzyCompare(scale, 1.0)); // the drawing is made to the size of the stage
    // The frame's middle and top are brought to the window's: a window at (100, 50), 600 wide, and
    // a frame at (0, 1000), 800 wide, give (400 - 400, 50 - 1000) = (0, -950).
    return {window_.center().x() - frame.center().x(), window_.top() - frame.top()};
}

void BodyFigure::showView(BodyView view, Millis time)
{
    // Set before the glide, so view() names the target while the canvas is still on its way.
    view_ = view;
    // Starting from where the canvas is now lets a new view interrupt a glide without a jump.
    const QPointF from = canvas_.pos();
    const QPointF to = originFor(view);
    if (time <= 0ms) {
        // A glide still running would move the canvas away again.
        pan_.cancel();
        canvas_.setPos(to);
        return;
    }
    pan_ = animate(stage().clock(), {.to = 1, .duration = time, .curve = QEasingCurve::InOutCubic},
                   [this, from, to](double done) { canvas_.setPos(from + (to - from) * done); });
}

Item& BodyFigure::addPart(const QString& place, const QString& name)
{
    return canvas_.addPart(place, name);
}

Item& BodyFigure::addTapArea(const QString& place, const QString& name, Action onTap)
{
    return canvas_.addSpot(place, name, std::move(onTap));
}

QRectF BodyFigure::stageBoxOf(const QString& place) const
{
    // The canvas's present transform is used, so the answer changes during a glide or a sway.
    return canvas_.sceneTransform().mapRect(drawing_->bounds(place));
}

QRectF BodyFigure::viewBox() const
{
    return mapRectToScene(window_);
}

void BodyFigure::play(BodyMove move, Replay replay)
{
    if (move == BodyMove::Talk) {
        // Going by way of rest starts the talking afresh. With IfStill, a mouth that already talks
        // stays on its page.
        if (replay == Replay::FromStart || mouth_.pageName() != "mouth")
            mouth_.gotoAndStop("static");
        mouth_.gotoAndStop("mouth");
        return;
    }
    Running& running = moves_[move];
    const Millis now = stage().clock().now();
    // A new record has endsAt 0, so a move not yet played starts. A blink of 700 ms begun at 1000
    // ms ignores IfStill until 1700.
    if (replay == Replay::IfStill && now < running.endsAt)
        return;
    auto [length, pose] = motionOf(move);
    running.endsAt = now + length;
    running.tween = animate(stage().clock(), {.to = 1, .duration = length}, std::move(pose));
}

std::pair<Millis, BodyFigure::Pose> BodyFigure::motionOf(BodyMove move)
{
    // Captured by reference below, these stand for the parts themselves and not for locals, so the
    // pose can use them after this method returns.
    Item& left = *parts_.at("partArmL");
    Item& right = *parts_.at("partArmR");
    switch (move) {
    case BodyMove::Blink:
        // Two blinks: the eyes are down to a tenth of their height at t = 0.25 and 0.75.
        return {700ms, [this](double t) {
                    for (Item* eye : {parts_.at("partEyeL"), parts_.at("partEyeR")})
                        transformAbout(*eye, middleOf(*eye), 0, 1, 1 - 0.9 * bump(t, 2));
                }};
    case BodyMove::WiggleEars:
        return {900ms, [this](double t) {
                    Item& l = *parts_.at("partEarL");
                    Item& r = *parts_.at("partEarR");
                    // Opposite signs make the ears mirror each other.
                    transformAbout(l, middleOf(l), -14 * swing(t, 4));
                    transformAbout(r, middleOf(r), 14 * swing(t, 4));
                }};
    case BodyMove::TwitchNose:
        return {700ms, [this](double t) {
                    Item& nose = *parts_.at("partNose");
                    transformAbout(nose, middleOf(nose), 0, 1 + 0.14 * bump(t, 3),
                                   1 - 0.08 * bump(t, 3));
                }};
    case BodyMove::PuffCheeks:
        return {1000ms, [this](double t) {
                    Item& cheeks = *parts_.at("partCheek");
                    const double grow = 1 + 0.35 * bump(t);
                    transformAbout(cheeks, middleOf(cheeks), 0, grow, grow);
                }};
    case BodyMove::DropJaw:
        return {900ms, [this](double t) {
                    // Chin and mouth share one shift of up to 22 units, so that they stay
                    // together.
                    const QTransform drop = QTransform::fromTranslate(0, 22 * bump(t, 2));
                    parts_.at("partChin")->setTransform(drop);
                    mouth_.setTransform(drop);
                }};
    case BodyMove::Talk:
        break; // the mouth's own page
    case BodyMove::WagTongue:
        return {1200ms, [this](double t) {
                    // The tongue must be the shape on show when it wags, so the page is changed on
                    // the call for t = 0 alone.
                    if (t == 0)
                        mouth_.gotoAndStop("tongue");
                    Item& tongue = mouth_.shapeOf("tongue");
                    transformAbout(tongue, {tongue.width() / 2, 0}, 8 * swing(t, 4));
                }};
    case BodyMove::Breathe:
        return {1400ms, [this](double t) {
                    Item& belly = *parts_.at("partBelly");
                    const double grow = 1 + 0.12 * bump(t, 2);
                    transformAbout(belly, middleOf(belly), 0, grow, grow);
                }};
    case BodyMove::WaveArms:
        return {1400ms, [&left, &right](double t) {
                    // Squaring keeps the angle from changing sign and makes it start and end
                    // gently, with peaks of 28 at t = 0.25 and 0.75.
                    const double angle = 28 * std::pow(swing(t, 2), 2);
                    transformAbout(left, jointOf(left, 0.8), angle);
                    transformAbout(right, jointOf(right, 0.2), -angle);
                }};
    case BodyMove::SwayWaist:
        return {1400ms, [this](double t) {
                    // The whole canvas turns about the middle of the lower edge of the legs'
                    // frame, so the sway grows towards the head. The canvas's position, which
                    // showView() moves, is not touched.
                    const QPointF feet = drawing_->bounds("viewLegs").bottomLeft() +
                                         QPointF(drawing_->bounds("viewLegs").width() / 2, 0);
                    transformAbout(canvas_, feet, 3 * swing(t, 4));
                }};
    case BodyMove::March:
        return {1400ms, [this](double t) {
                    Item& l = *parts_.at("partLegL");
                    Item& r = *parts_.at("partLegR");
                    // The lift is 0 at t = 0.5, where one leg takes over from the other, so
                    // neither jumps.
                    const double lift = 14 * std::pow(swing(t, 2), 2);
                    transformAbout(l, jointOf(l, 0.6), t < 0.5 ? lift : 0);
                    transformAbout(r, jointOf(r, 0.4), t < 0.5 ? 0 : -lift);
                }};
    }
    // Talk ends up here, though play() deals with it before asking for a motion.
    return {0ms, [](double) {}};
}

} // namespace kavanti
