/*
 * Lays a walk through a house out as numbered pages. Each view stands still on a page of its own,
 * and the pages of a door's animation end in a jump to the view behind that door. The constructor
 * builds the views first and then adds the pages in rising order. Entering a view's page runs
 * show(), which hides the other views and undoes what swing() did to doors and zoom. Taps on
 * things, doors and back buttons first compare page() with their view's page, so they do nothing
 * while a door's animation plays.
 */
#include "lessons/set_b/house/house_lesson.h"

#include "stage/stage.h"
#include "stage/tween.h"

namespace kavanti {
namespace {

// These numbers rise in the order in which the constructor adds the pages. A jump page is the last
// page of a door's animation: the front door has pages 11 to 45, and the parlour then stands on
// page 60.
constexpr int frontPage = 10;
constexpr int frontJumpPage = 45;
constexpr int parlourPage = 60;
constexpr int parlourDoorPage = 61;
constexpr int parlourJumpPage = 95;
constexpr int passagePage = 110;
constexpr int giftPage = 330;

const Sound doorSound = "items/door.mp3";

/// A door opens in this time, and the view then closes in on the doorway.
constexpr Millis swingTime = 700ms;
constexpr Millis walkTime = 600ms;
// The scale that the view reaches at the end of the walk. It stays there until show() sets it back
// to 1.
constexpr double walkZoom = 1.6;

} // namespace

HouseLesson::HouseLesson(Item& parent, Shell& shell)
    : PictureLesson(parent, shell,
                    {.backdrop = "compound",
                     .set = Set::B,
                     .topic = "home",
                     .title = "items/items.mp3",
                     .homeNote = "btnHomeItemsMenu",
                     .game = "item",
                     .invitation = "pictures.tap.house",
                     .namings = houseNamings()})
{
    Item& drawing = add<Item>();
    setDrawing(drawing);
    // Each scene starts hidden, so that nothing of the house is seen until show() picks a view.
    const auto make = [&drawing](const QString& picture, int page, Drawing::Reading reading) {
        View view;
        view.scene = &drawing.add<SceneView>("house/" + picture, reading);
        view.scene->hide();
        view.page = page;
        return view;
    };
    // The lesson intro leads to the house front, which is read with the lesson, so that the tap
    // that shows it has nothing to read. Every other view is read only once it is first shown:
    // a visit may never reach some rooms.
    using enum Drawing::Reading;
    front_ = make("front", frontPage, Now);
    parlour_ = make("parlour", parlourPage, Later);
    passage_ = make("passage", passagePage, Later);
    for (const HouseRoom& room : houseRooms())
        rooms_[room.label] = make(room.label, room.page, Later);
    addBorderOver(drawing);
    // These pointers lead to members and to the nodes of a std::map, which stay where they are
    // when others are added. Removing a room from rooms_ would leave its pointer here dangling.
    views_ = {&front_, &parlour_, &passage_};
    for (auto& [label, room] : rooms_)
        views_.push_back(&room);

    addIntro([this] { gotoAndStop("house"); }, [this] { resetHints(); }, front_.scene);

    // The house front: the door opens once its recording has been heard to the end.
    fillTo(frontPage - 1);
    addDoor(front_, "doorHouse");
    // Its animation plays on from the house front's own page, which is not set up again.
    const Action knockHouse = [this] { knock(front_, "doorHouse", "hintHouseDoor", {}); };
    front_.scene->addSpot("btnDoorHouse", "btnDoorHouse", knockHouse);
    Item& houseHint = front_.scene->addPart("hintHouseDoor", "hintHouseDoor");
    houseHint.setZValue(1);
    houseHint.onTap(knockHouse);
    front_.hints["hintHouseDoor"] = &houseHint;
    addPage("house", [this](Visit& visit) {
        stop();
        show(front_, visit);
        caption().clear();
        cutSound();
    });
    // Pages 11 to 45. The label is empty because knockHouse passes an empty animation, so swing()
    // plays straight on from page 10 into page 11.
    addDoorway(frontPage + 1, {}, frontJumpPage, "parlour");

    fillTo(parlourPage - 1);
    addThings(parlour_, parlourThings(), true);
    addDoor(parlour_, "doorParlour");
    const Action knockParlour = [this] {
        knock(parlour_, "doorParlour", "hintParlourDoor", "doorParlour");
    };
    parlour_.scene->addSpot("btnDoorParlour", "btnDoorParlour", knockParlour);
    Item& parlourHint = parlour_.scene->addPart("hintParlourDoor", "hintParlourDoor");
    parlourHint.setZValue(1);
    parlourHint.onTap(knockParlour);
    parlour_.hints["hintParlourDoor"] = &parlourHint;
    addBackButton(parlour_, "btnBackParlour", "house");
    addPage("parlour", [this](Visit& visit) {
        stop();
        show(parlour_, visit);
        caption().clear(); // what still plays goes on
    });
    // swing() enters at page 61 by the label "doorParlour". Page 95 then jumps to the passage on
    // page 110, past the filler pages between them.
    addDoorway(parlourDoorPage, "doorParlour", parlourJumpPage, "passage");

    // The passage: five doors that open at a tap, without a word.
    fillTo(passagePage - 1);
    for (const HouseRoom& room : houseRooms()) {
        addDoor(passage_, "door" + room.door);
        const QString hint = "hintDoor" + room.door;
        passage_.hints[hint] = &passage_.scene->addPart(hint, hint);
        passage_.hints[hint]->setZValue(1);
        // The handler keeps a reference to `room`, which stays valid because houseRooms() returns
        // a static table.
        passage_.scene->addSpot("btnDoor" + room.door, "btnDoor" + room.door, [this, &room, hint] {
            if (page() != passagePage)
                return;
            passage_.hints.at(hint)->hide();
            // For the kitchen this swings "doorKitchen" and plays from the label "kitchendoor",
            // which addDoorway() sets further down.
            swing(passage_, "door" + room.door, room.label + "door");
        });
    }
    addBackButton(passage_, "btnBackPassage", "parlour");
    auto& toGift = passage_.scene->addNamed<Button>(
        "btnBackPassage2", QRectF(0, 0, 170, RoundButton::diameter),
        CardStyle{.face = palette::gold, .lip = palette::gold.darker(150), .radius = 40});
    toGift.setPos(safeArea().right - toGift.width() - margin, buttonRow());
    toGift.face().add<Picture>(QRectF(25, 10, 120, 110), "noto/wrapped-gift");
    toGift.onTap([this] {
        if (page() == passagePage)
            gotoAndStop("gift");
    });
    addPage("passage", [this](Visit& visit) {
        stop();
        show(passage_, visit);
        say("items/passage.mp3");
        caption().name("passage");
    });
    // Each animation starts right after the one before it: pages 111 to 145, then 146 to 180, and
    // so on to 285. This needs houseRooms() to list the rooms by rising jump page.
    for (const HouseRoom& room : houseRooms())
        addDoorway(pageCount() + 1, room.label + "door", room.jumpPage, room.label);

    for (const HouseRoom& room : houseRooms()) {
        View& view = rooms_.at(room.label);
        // In the rooms only the buttons answer a tap; their hint markers are just there to be
        // hidden.
        addThings(view, room.things, false);
        addBackButton(view, room.back, "passage");
    }
    // The rooms' own pages come in another order than their doors, and pages are added from the
    // lowest up: backyard 300, kitchen 305, bathroom 310, toilet 315, bedroom 320. The page
    // handlers below keep pointers into the static table, not into this vector, which ends with
    // the constructor.
    std::vector<const HouseRoom*> byPage;
    for (const HouseRoom& room : houseRooms())
        byPage.push_back(&room);
    std::ranges::sort(byPage, {}, &HouseRoom::page);
    for (const HouseRoom* room : byPage) {
        fillTo(room->page - 1);
        addPage(room->label, [this, room](Visit& visit) {
            stop();
            show(rooms_.at(room->label), visit);
            say("items/" + room->label + ".mp3");
            caption().name(room->label);
        });
    }

    fillTo(giftPage - 1);
    addGift({.back = [this] {
        // Back into the house by its last room, not by the passage that led here.
        cutSound();
        gotoAndStop("bedroom");
    }});
    gotoAndStop(1);
}

// The two subscriptions are cancelled first. Otherwise a recording that ends late could still open
// a door, or a running swing could zoom and narrow again what is reset here.
void HouseLesson::show(View& shown, Visit& visit)
{
    doorEnd_.cancel();
    doorSwing_.cancel();
    for (View* view : views_)
        view->scene->land();
    for (View* view : views_) {
        view->scene->setVisible(view == &shown);
        view->scene->zoom({}, 1);
        for (auto& [id, door] : view->doors)
            door->setTransform({});
    }
    enterView(visit, "mcTitleIt");
}

// The tap handlers keep references to `view` and to the entries of `things`, so both must last as
// long as the buttons do. The views are members or map nodes, and the things come from static
// tables.
void HouseLesson::addThings(View& view, const std::vector<HouseThing>& things, bool hintsTakeTaps)
{
    for (const HouseThing& thing : things) {
        for (const QString& hint : thing.hints) {
            Item& marker = view.scene->addPart(hint, hint);
            marker.setZValue(1);
            view.hints[hint] = &marker;
        }
        for (const QString& button : thing.buttons) {
            const Action onTap = [this, &view, &thing, button] {
                if (page() != view.page)
                    return; // a door is opening
                // The hints belong to the thing, not to the button: a tap on either chair in the
                // parlour hides both chair markers.
                for (const QString& hint : thing.hints)
                    view.hints.at(hint)->hide();
                caption().name(thing.naming.label);
                say(thing.naming.sound);
                // The drawing of "btnTvParlour" is "picTvParlour".
                view.scene->jump("pic" + button.mid(3));
            };
            view.scene->addSpot(button, button, onTap);
            if (hintsTakeTaps) {
                for (const QString& hint : thing.hints)
                    view.hints.at(hint)->onTap(onTap);
            }
        }
    }
}

// Keeps the door by name, so that swing() can find it and show() can reset it. swing() looks it up
// with at(), which throws for a name that was not added here.
void HouseLesson::addDoor(View& view, const QString& door)
{
    Item& part = view.scene->addPart(door);
    view.doors[door] = &part;
}

void HouseLesson::addBackButton(View& view, const QString& name, const QString& to)
{
    auto& back = view.scene->addNamed<RoundButton>(name, Sign{"back", palette::palm},
                                                   QPointF(safeArea().left + margin, buttonRow()));
    back.onTap([this, &view, to] {
        if (page() != view.page)
            return;
        caption().clear();
        gotoAndStop(to);
    });
}

// Expects fewer than `labelPage` pages so far, and a `jumpPage` beyond it. With 61 and 95, page 61
// carries the label, the pages up to 94 are filler for the animation to play through, and entering
// page 95 goes to `to`.
void HouseLesson::addDoorway(int labelPage, const QString& label, int jumpPage, const QString& to)
{
    fillTo(labelPage - 1);
    addPage(label);
    fillTo(jumpPage - 1);
    addPage({}, [this, to](Visit&) {
        caption().clear();
        gotoAndStop(to);
    });
}

// The page stays where it is while the recording plays, so a second tap is still taken and its
// subscription replaces the first. Once swing() has moved on from the view's page, further taps
// end at the check below.
void HouseLesson::knock(View& view, const QString& door, const QString& hint,
                        const QString& animation)
{
    if (page() != view.page)
        return;
    caption().name("door");
    view.hints.at(hint)->hide();
    Channel& channel = say(doorSound);
    if (channel.idle()) {
        // Without its recording the door would never open, and the lesson would end here.
        swing(view, door, animation);
        return;
    }
    // Only the latest recording opens the door, and only while its view is shown.
    doorEnd_ = channel.onEnd([this, &view, door, animation] {
        if (page() == view.page)
            swing(view, door, animation);
    });
}

// Two things run side by side: the tween moves the door and the view, while the pages play on. It
// is the jump page that brings the next view, and show() then cancels whatever is left of the
// tween.
void HouseLesson::swing(View& view, const QString& door, const QString& animation)
{
    Item& part = *view.doors.at(door);
    // The walk heads for the middle of the door. Neither pos() nor boundingRect() takes the door's
    // transform into account, so a door that is partly open gives the same point.
    const QPointF doorway = part.pos() + part.boundingRect().center();
    const double swung = swingTime / (swingTime + walkTime);
    doorSwing_ = animate(stage().clock(), {.to = 1, .duration = swingTime + walkTime},
                         [&view, &part, doorway, swung](double done) {
                             // `done` runs from 0 to 1 over both phases, and `swung` is where the
                             // first one ends. Up to there `open` grows to 1 while `walk` is held
                             // at 0; after it `open` is held at 1 and `walk` grows to 1.
                             const double open = std::min(1.0, done / swung);
                             // The door narrows about the middle of its left edge, from full width
                             // to 0.12 of it, so that a sliver stays in sight as the open door.
                             transformAbout(part, {0, part.height() / 2}, 0, 1 - 0.88 * open, 1);
                             const double walk = std::max(0.0, (done - swung) / (1 - swung));
                             view.scene->zoom(doorway, 1 + (walkZoom - 1) * walk);
                         });
    if (animation.isEmpty())
        play();
    else
        gotoAndPlay(animation);
}

// show() itself brings no hint back, so a marker hidden by a tap stays hidden from view to view
// until this runs.
void HouseLesson::resetHints()
{
    for (View* view : views_) {
        for (auto& [id, hint] : view->hints)
            hint->show();
    }
}

} // namespace kavanti
