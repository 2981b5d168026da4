/*
 * Walks the house lesson from the front through the parlour to the passage and its rooms, checking
 * what each thing says and shows. A door takes two steps: the tap starts a recording, and the view
 * changes after that has ended, so walkTo() waits out both before a test looks at the new view.
 * The last test runs no app: it draws markers and things from the SVG files and measures the
 * distance between their pixels.
 */
#include "lessons/set_b/house/house_views.h"
#include "platform/desktop/desktop.h"
#include "support/play.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kavanti {
namespace {

constexpr Millis throughDoor = 3500ms; // the door's recording, then its animation

/// A thing and what it says: the button to tap, the caption's label, the recording.
struct Thing {
    QString button;
    QString label;
    QString sound;
};

struct Room {
    QString door; ///< in the passage
    // Also the caption's label and the name of the door's recording: "kitchen" is heard as
    // "items/kitchen.mp3".
    QString page;
    QString back;
    std::vector<Thing> things;
};

// Builds a thing whose label also names its recording: "tv" gives "items/tv.mp3". Things recorded
// under "objects/" are written out in full instead, such as the bedroom's table.
Thing item(const QString& button, const QString& label)
{
    return {button, label, "items/" + label + ".mp3"};
}

// The fan's marker is a target here as well, and comes before btnFanParlour because finding a
// thing takes its markers away.
const std::vector<Thing> parlour{
    item("btnTvParlour", "tv"),        item("hintParlourFan", "fan"),
    item("btnRadioParlour", "radio"),  item("btnTableParlour", "table"),
    item("btnAcParlour", "ac"),        item("btnChair1Parlour", "chair"),
    item("btnChair2Parlour", "chair"), item("btnFrameParlour", "picture"),
    item("btnClockParlour", "clock"),  item("btnFanParlour", "fan"),
};

const std::vector<Room> rooms{
    {"btnDoorBackyard",
     "backyard",
     "btnBackBackyard",
     {{"btnTreeParlour", "tree", "objects/tree.mp3"}, item("btnBackyardBucket", "bucket")}},
    {"btnDoorKitchen",
     "kitchen",
     "btnBackKitchen",
     {item("btnBottle", "bottle"), item("btnFridge", "fridge"), item("btnKnife", "knife"),
      item("btnSpoon", "spoon"), item("btnFork", "fork"), item("btnPlate", "plate"),
      item("btnCup", "cup"), item("btnPot", "pot")}},
    {"btnDoorBathroom",
     "bathroom",
     "btnBackBathroom",
     {item("btnSoap", "soap"), item("btnWindowBath", "window"), item("btnTowel", "towel")}},
    {"btnDoorToilet",
     "toilet",
     "btnBackToilet",
     {item("btnWindowToilet", "window"), item("btnMirrorToilet", "mirror")}},
    {"btnDoorBedroom",
     "bedroom",
     "btnBackBedroom",
     {item("btnClothes", "clothes"),
      item("btnMirror", "mirror"),
      item("btnSocks", "socks"),
      item("btnShoe", "shoe"),
      item("btnBed", "bed"),
      {"btnLamp", "lamp", "objects/lamp.mp3"},
      {"btnBedTable", "table", "objects/table.mp3"}}},
};

class HouseLesson : public Play {
protected:
    void SetUp() override { open(); }

    void open()
    {
        startAtMenu();
        app->tap("mnLesson");
        app->wait(3s);
        app->tap("mnLesB3");
        heard();
    }

    // For doors that open after a recording. Back buttons change the view at once, so tests tap
    // those without this wait.
    void walkTo(const QString& door)
    {
        app->tap(door);
        app->wait(throughDoor);
    }

    void expectThings(const std::vector<Thing>& things)
    {
        for (const auto& [button, label, sound] : things) {
            SCOPED_TRACE(button.toStdString());
            app->wait(1s);
            heard();
            app->tap(button);
            EXPECT_EQ(heard().filter(".mp3").last(), sound);
            EXPECT_EQ(page("mcCaption"), label);
            EXPECT_THAT(text("mcCaption").toStdString(),
                        testing::HasSubstr(app->app().course.word(sound).yoruba.toStdString()));
        }
    }
};

TEST_F(HouseLesson, EveryThingNamesItselfWhereverItIsTapped)
{
    app->tap("btnStart");
    EXPECT_EQ(app->page(), "house");
    EXPECT_EQ(page("mcCaption"), "1");
    walkTo("btnDoorHouse");
    EXPECT_EQ(app->page(), "parlour");
    expectThings(parlour);
    walkTo("btnDoorParlour");
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.page.toStdString());
        ASSERT_EQ(app->page(), "passage");
        // Drops earlier sounds, so that the list checked after the walk holds just one entry, the
        // room's name, and not "items/door.mp3".
        heard();
        walkTo(room.door);
        EXPECT_EQ(app->page(), room.page);
        EXPECT_EQ(page("mcCaption"), room.page);
        EXPECT_EQ(heard(), QStringList({"items/" + room.page + ".mp3"}));
        expectThings(room.things);
        app->tap(room.back);
        EXPECT_EQ(page("mcCaption"), "passage");
    }
}

TEST_F(HouseLesson, DoorsLeadOnlyWhenTheirRecordingEnds)
{
    app->tap("btnStart");
    app->tap("btnDoorHouse");
    EXPECT_EQ(page("mcCaption"), "door");
    EXPECT_FALSE(app->shows("hintHouseDoor"));
    // The first recording is still running after this, so the second tap cuts it: the log reads
    // start, stop, start.
    app->wait(500ms);
    app->tap("btnDoorHouse"); // starts the recording again
    EXPECT_EQ(heard().filter("door"),
              QStringList({"items/door.mp3", "stopped items/door.mp3", "items/door.mp3"}));
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "parlour");

    // The front door's set-up cuts the parlour door's recording, which then opens nothing.
    app->tap("btnDoorParlour");
    // Lets the recording begin, so that there is something to cut. The next test covers the same
    // taps without this wait.
    app->wait(100ms);
    app->tap("btnBackParlour");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "house");
}

TEST_F(HouseLesson, ADoorRecordingLeftPlayingOpensNothingInAnotherView)
{
    app->tap("btnStart");
    walkTo("btnDoorHouse");
    // Both in one instant: the door's recording has not begun, so nothing cuts it.
    app->tap("btnDoorParlour");
    app->tap("btnBackParlour");
    // Checked at once and again after the recording has had time to end, which is when a door
    // would open.
    EXPECT_EQ(app->page(), "house");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "house");

    // Nor does it count twice: two taps in one instant open the door once.
    app->tap("btnDoorHouse");
    app->tap("btnDoorHouse");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "parlour");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "parlour");
}

TEST_F(HouseLesson, ADoorWithoutItsRecordingOpensAtOnce)
{
    // The same assets, but for the door's recording.
    QTemporaryDir assets;
    const QDir real = findAssets();
    // Rebuilds the asset tree as links, with paths relative to its root. The type is spelled out
    // because the lambda calls itself by name.
    const std::function<void(const QString&)> mirror = [&](const QString& path) {
        const QFileInfo file(real.filePath(path));
        if (path == "sounds/items/door.mp3")
            return;
        // These directories are linked whole. Others are made anew and walked entry by entry,
        // which is how "sounds/items" can come out with one recording missing.
        if (!file.isDir() || path == "pictures" || path == "fonts" || path == "texts" ||
            path == "course") {
            QFile::link(file.absoluteFilePath(), assets.filePath(path));
            return;
        }
        QDir(assets.path()).mkpath(path);
        for (const QString& entry :
             QDir(file.absoluteFilePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
            mirror(path.isEmpty() ? entry : path + "/" + entry);
    };
    mirror({});
    // The second app works on the first one's data, so the first is gone before it starts. Only
    // the assets differ.
    app.reset();
    app.emplace(Driver::Options{.data = data.path(), .assets = QDir(assets.path())});
    app->wait(introLength + 2s);
    app->tap("mnLesson");
    app->wait(3s);
    app->tap("mnLesB3");
    app->tap("btnStart");

    app->tap("btnDoorHouse");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "parlour");
    // A marker works as a door too. Neither door has a recording whose end could open it here, yet
    // both must lead on.
    app->tap("hintParlourDoor");
    app->wait(throughDoor);
    EXPECT_EQ(app->page(), "passage");
}

TEST_F(HouseLesson, BackButtonsAndTheGiftPage)
{
    app->tap("btnStart");
    walkTo("btnDoorHouse");
    app->tap("btnBackParlour");
    EXPECT_EQ(app->page(), "house");
    walkTo("btnDoorHouse");
    app->tap("btnTvParlour");
    walkTo("btnDoorParlour");
    app->tap("btnBackPassage");
    EXPECT_EQ(app->page(), "parlour");
    EXPECT_EQ(page("mcCaption"), "1");
    EXPECT_EQ(heard().filter("stopped items/passage"), QStringList()); // it plays on

    walkTo("btnDoorParlour");
    walkTo("btnDoorKitchen");
    app->tap("btnBackKitchen");
    app->tap("btnBackPassage2");
    EXPECT_EQ(app->page(), "gift");
    EXPECT_EQ(text("txtAward"), "+100");
    // From the gift page this leads to the bedroom, not back to the passage. Leaving by
    // btnBackPassage2 again earns another 100, which makes 200.
    app->tap("btnBack");
    EXPECT_EQ(app->page(), "bedroom");
    app->tap("btnBackBedroom");
    app->tap("btnBackPassage2");
    EXPECT_EQ(record("anduserdetails")["userPoints"].toString(), "200");

    heard();
    app->tap("btnRestart");
    EXPECT_EQ(app->page(), "1");
    EXPECT_EQ(heard(), QStringList({"corkPop2", "items/items.mp3"}));
    app->tap("btnStart");
    walkTo("btnDoorHouse");
    walkTo("btnDoorParlour");
    app->tap("btnBackPassage2");
    app->tap("btnPlay");
    EXPECT_EQ(app->screen(), "item");
}

TEST_F(HouseLesson, HintMarkersStayAwayUntilRestart)
{
    app->tap("btnStart");
    walkTo("btnDoorHouse");
    // A marker can be tapped in place of its thing, and goes. One chair found takes away the
    // markers of both, while the untouched fan keeps its own.
    app->tap("hintParlourTv");
    app->tap("btnChair2Parlour");
    EXPECT_EQ(
        shownOf({"hintParlourTv", "hintParlourChair1", "hintParlourChair2", "hintParlourFan"}),
        QStringList({"hintParlourFan"}));
    walkTo("btnDoorParlour");
    walkTo("btnDoorToilet");
    app->tap("btnBackToilet");
    EXPECT_FALSE(app->shows("hintDoorToilet"));
    app->tap("btnBackPassage");
    EXPECT_FALSE(app->shows("hintParlourTv"));

    app->tap("btnBackParlour");
    app->tap("btnHome");
    EXPECT_EQ(app->app().document.notes().txtHomeBtn, "btnHomeItemsMenu");
    // Leaving by Home and coming back counts as a restart: the markers return without btnRestart.
    app->tap("mnLesB3");
    app->tap("btnStart");
    walkTo("btnDoorHouse");
    EXPECT_TRUE(app->shows("hintParlourTv"));
}

/// How far hint marker `hint`, as drawn, stands from the nearest of `things` in `view`, in units;
/// 0 where it lies on one, and infinity where none lies within `farthest`.
double gapToThings(const QString& view, const QString& hint, const QStringList& things,
                   double farthest)
{
    QSvgRenderer drawing(findAssets().filePath("pictures/house/" + view + ".svg"));
    // The marker's bounds, grown on each side, are the only area searched. A marker 60 units wide
    // with farthest 40 gives an image 140 wide, with the marker from 40 to 100.
    const QRectF box =
        drawing.boundsOnElement(hint).adjusted(-farthest, -farthest, farthest, farthest);
    // Draws elements at their own size, one pixel to a unit, and returns the pixels they cover.
    // Both calls shift by the same corner, so their points can be compared directly.
    const auto drawnOf = [&drawing, &box](const QStringList& ids) {
        QImage image(box.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (const QString& id : ids)
            drawing.render(&painter, id, drawing.boundsOnElement(id).translated(-box.topLeft()));
        painter.end();
        std::vector<QPoint> points;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Half opaque or more counts as drawn, which leaves out faint edges.
                if (qAlpha(image.pixel(x, y)) >= 128)
                    points.emplace_back(x, y);
            }
        }
        return points;
    };
    const std::vector<QPoint> marker = drawnOf({hint});
    const std::vector<QPoint> under = drawnOf(things);
    double gap = std::numeric_limits<double>::infinity();
    for (const QPoint& point : marker) {
        for (const QPoint& other : under) {
            // Straight distance between two pixels: 3 across and 4 down is 5. A shared pixel gives
            // 0, which nothing can beat, so the search ends.
            const QPoint apart = other - point;
            gap = std::min(gap, std::hypot(apart.x(), apart.y()));
            if (gap == 0)
                return 0;
        }
    }
    // The image's corners reach beyond farthest: 40 across and 40 down is about 57, which counts
    // as nothing found. An element that drew no pixel gives the same result, as gap then stays
    // infinite.
    return gap <= farthest ? gap : std::numeric_limits<double>::infinity();
}

TEST(HouseDrawings, EveryHintMarkerStandsOnItsThing)
{
    struct Marked {
        QString view;
        QStringList hints;
        QStringList things; ///< as drawn: "picTvParlour" for the button "btnTvParlour"
    };
    std::vector<Marked> marked{{"front", {"hintHouseDoor"}, {"doorHouse"}},
                               {"parlour", {"hintParlourDoor"}, {"doorParlour"}}};
    // Reads the lesson's own tables, so a thing added to them is checked without a change here.
    for (const HouseThing& thing : parlourThings()) {
        marked.push_back({"parlour", thing.hints, {}});
        for (const QString& button : thing.buttons)
            marked.back().things << "pic" + button.mid(3);
    }
    for (const HouseRoom& room : houseRooms()) {
        marked.push_back({"passage", {"hintDoor" + room.door}, {"door" + room.door}});
        for (const HouseThing& thing : room.things) {
            marked.push_back({room.label, thing.hints, {}});
            for (const QString& button : thing.buttons)
                marked.back().things << "pic" + button.mid(3);
        }
    }
    for (const auto& [view, hints, things] : marked) {
        // The things of one entry count together, so a marker need only stand near one of them.
        // The search reaches 40 while the limit is 20, so a near miss is reported with its
        // distance and anything beyond as infinity.
        for (const QString& hint : hints) {
            // Farther off than about a third of its width, a marker seems to float.
            EXPECT_LE(gapToThings(view, hint, things, 40), 20)
                << hint.toStdString() << " stands off " << things.join(", ").toStdString();
        }
    }
}

} // namespace
} // namespace kavanti
