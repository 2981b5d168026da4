#include "gallery/legends.h"
#include "games/games.h"
#include "lessons/lessons.h"
#include "platform/desktop/desktop.h"
#include "shell/catalogue.h"
#include "stage/picture.h"
#include "support/play.h"

#include <map>
#include <set>

namespace kavanti {
namespace {

/// A lesson or a game as its menu offers it, with the name of its tile there.
struct Tile {
    QString name;
    QString screen;
};

std::vector<Tile> tilesOf(const MenuRow& row, const QString& prefix)
{
    std::vector<Tile> tiles;
    for (int place = 1; const Offer& offer : row.offers)
        tiles.push_back({prefix + letterOf(row.set) + QString::number(place++), offer.screen});
    return tiles;
}

const Legend& legendOf(const QString& game)
{
    for (const Legend& legend : gameLegends()) {
        if (legend.game == game)
            return legend;
    }
    throw std::out_of_range("no legend for " + game.toStdString());
}

/// One child who takes the whole course on one device: every lesson to a gift page, every game
/// played without a fault, and the app closed and opened again half way.
class WholeCourse : public Play {
protected:
    /// Into a lesson from the lesson menu, and on to its gift page.
    void takeLesson(const Tile& tile)
    {
        SCOPED_TRACE(tile.screen.toStdString());
        app->tap(tile.name);
        ASSERT_EQ(app->screen(), tile.screen);
        if (app->shows("mcAutoPlay1")) {
            app->tap("mcAutoPlay1");
            if (app->shows("btnStart"))
                app->tap("btnStart");
            waitForGift();
        } else {
            explore();
        }
        ASSERT_TRUE(app->shows("txtAward"));
        EXPECT_EQ(text("txtAward"), "+100");
        expectPoints(100);
        if (app->shows("btnPlay")) {
            // The gift page leads on to the lesson's game, and from there the game menu leads back.
            app->tap("btnPlay");
            EXPECT_TRUE(gameScreens.contains(app->screen())) << app->screen().toStdString();
            app->tap("btnHome");
            ASSERT_EQ(app->screen(), "gamemenu");
            app->tap("btnArrGam");
        } else {
            // Home leads from a section to the lesson's intro, and from there to the menu.
            for (int taps = 0; app->screen() == tile.screen && taps < 3; ++taps)
                app->tap("btnHome");
        }
        ASSERT_EQ(app->screen(), "lessonmenu");
    }

    /// Auto-play runs the section by itself.
    void waitForGift()
    {
        constexpr Millis step = 250ms;
        for (Millis waited{0}; !app->shows("txtAward") && waited < 10min; waited += step) {
            app->wait(step);
            if (waited % 1s == 0ms)
                expectContentThere();
        }
    }

    /// A drawing to explore: the child taps every place and button in each view of it, letting
    /// each recording end, and then taps again where it has tapped least, until the gift page
    /// comes. So it needs no list of a drawing's places and ways, and takes in new ones.
    void explore()
    {
        if (app->shows("btnStart"))
            app->tap("btnStart");
        std::map<QString, int> tapped;
        const auto leaves = [](const QString& name) {
            return name.startsWith("btnHome") || name == "btnRestart" || name == "btnPlay";
        };
        for (int taps = 0; !app->shows("txtAward"); ++taps) {
            ASSERT_LT(taps, 1000) << "no way to the gift page";
            std::vector<Sight> buttons = app->look();
            std::erase_if(buttons, [&](const Sight& sight) {
                return !sight.name.startsWith("btn") || leaves(sight.name) || !canTap(sight.name);
            });
            ASSERT_FALSE(buttons.empty()) << "nothing to tap on page " << app->page().toStdString();
            // A view is what stands where: a scroll or an opened group makes a view of its own.
            QString view = app->page();
            for (const Sight& button : buttons)
                view += QString(" %1@%2,%3")
                            .arg(button.name)
                            .arg(qRound(button.box.x() / 10))
                            .arg(qRound(button.box.y() / 10));
            const auto next = std::ranges::min_element(
                buttons, {}, [&](const Sight& button) { return tapped[view + '|' + button.name]; });
            ++tapped[view + '|' + next->name];
            app->tap(next->name);
            app->wait(3s);
            expectContentThere();
        }
    }

    bool canTap(const QString& name)
    {
        try {
            app->pointOf(name);
            return true;
        } catch (const DriverError&) {
            return false; // scrolled off the screen
        }
    }

    /// Into a game from the game menu, perfectly played to its end page, and on by the gift to its
    /// legend in the gallery, which stays.
    void playGame(const Tile& tile)
    {
        SCOPED_TRACE(tile.screen.toStdString());
        const Legend& legend = legendOf(tile.screen);
        app->tap(tile.name);
        ASSERT_EQ(app->screen(), tile.screen);
        int scenes = 0;
        for (;;) {
            app->tap("btnNext");
            app->wait(1200ms);
            if (app->page() == "end")
                break;
            ASSERT_LT(++scenes, 100);
            expectContentThere();
            answerRightly();
            ASSERT_TRUE(app->shows("mcRight")) << "scene " << scenes;
        }
        EXPECT_EQ(page("mcPerf"), "excellent");
        EXPECT_EQ(text("txtAward"), "+1000");
        EXPECT_EQ(user(legend.completionKey), "true");
        expectPoints(1000);

        app->wait(3s);
        const QString gift = "mcGift" + QString::number(legend.number);
        app->tap(gift);
        ASSERT_EQ(app->screen(), "gallery");
        EXPECT_EQ(text("txtPoints"), QString::number(points));
        EXPECT_EQ(app->app().document.notes().txtGalBtn, gift);
        const QString galleryTile = "mcGal" + QString::number(legend.number);
        EXPECT_EQ(page(galleryTile), "2");
        EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(box(galleryTile)))
            << "the gallery opens on it";
    }

    /// Every sound heard since last asked, and every picture in view, has its file: the names
    /// that the code puts together are checked here, as the child meets them.
    void expectContentThere()
    {
        for (const QJsonValue event : app->takeEvents()) {
            const QString sound = event["sound"].toString();
            if (!sound.isEmpty() && heardSounds.insert(sound).second) {
                EXPECT_TRUE(assets.exists("sounds/" + fileOf(sound))) << sound.toStdString();
            }
        }
        for (QGraphicsItem* item : app->app().stage.scene().items()) {
            const auto* picture = dynamic_cast<const Picture*>(item);
            if (picture && picture->isVisible() && seenPictures.insert(picture->name()).second) {
                EXPECT_TRUE(assets.exists("pictures/" + picture->name() + ".svg"))
                    << picture->name().toStdString();
            }
        }
    }

    void expectPoints(int award)
    {
        points += award;
        EXPECT_EQ(user("userPoints"), QString::number(points));
    }

    QString user(const QString& key) { return record("anduserdetails")[key].toString(); }

    int points = 0;
    const Activities gameScreens = games();
    const QDir assets = findAssets();
    std::set<QString> heardSounds;
    std::set<QString> seenPictures;
};

TEST_F(WholeCourse, FromTheFirstStartToTheFinalScreen)
{
    const std::vector<MenuRow> lessonRows = lessonCatalogue();
    const std::vector<MenuRow> gameRows = gameCatalogue();
    ASSERT_EQ(lessonRows.size(), gameRows.size());
    // Every tile of the menus opens a screen of its own, not an empty one.
    const Activities built = [] {
        Activities all = lessons();
        all.merge(games());
        return all;
    }();
    for (const std::vector<MenuRow>* rows : {&lessonRows, &gameRows}) {
        for (const MenuRow& row : *rows) {
            for (const Offer& offer : row.offers)
                ASSERT_TRUE(built.contains(offer.screen)) << offer.screen.toStdString();
        }
    }
    const QString lastGame = gameRows.back().offers.back().screen;

    // The first start: a language, a character, and no registration yet.
    start();
    ASSERT_EQ(app->screen(), "lang");
    taps({"btnEn", "btnLangFront", "charBoy", "btnRegNo"});
    app->wait(rateBoxLength);
    ASSERT_EQ(app->screen(), "menu");

    for (std::size_t set = 0; set < lessonRows.size(); ++set) {
        SCOPED_TRACE(std::string("set ") + letterOf(lessonRows[set].set).toLatin1());
        app->tap("mnLesson");
        for (const Tile& tile : tilesOf(lessonRows[set], "mnLes")) {
            takeLesson(tile);
            ASSERT_FALSE(HasFatalFailure());
        }
        taps({"btnHomeLesson", "mnGame"});
        app->wait(3s);
        for (const Tile& tile : tilesOf(gameRows[set], "mnGam")) {
            playGame(tile);
            ASSERT_FALSE(HasFatalFailure());
            if (tile.screen == lastGame)
                break; // and the gallery stays, as the last gift opened it
            taps({"btnHomeGallery", "mnGame"});
            app->wait(3s);
        }
        if (set + 1 == lessonRows.size())
            break;
        app->tap("btnHomeGame");
        ASSERT_EQ(app->screen(), "menu");

        if (set == 1) {
            // Closed and opened again: asked once more who is playing, the child registers, and
            // nothing that was earned is lost.
            const QJsonObject earned = record("anduserdetails");
            start();
            ASSERT_EQ(app->screen(), "char");
            app->tap("charGirl");
            app->type("txtRegName", "Ọlá");
            app->type("txtRegEmail", "home@example.org");
            app->tap("btnRegYes");
            app->wait(rateBoxLength);
            ASSERT_EQ(app->screen(), "menu");
            QJsonObject kept = record("anduserdetails");
            EXPECT_EQ(kept.take("username"), "Ọlá");
            EXPECT_EQ(kept.take("charType"), "girl");
            EXPECT_EQ(kept, earned);
            app->tap("mnLesson");
            EXPECT_EQ(text("txtPointsLes"), QString::number(points));
            app->tap("btnHomeLesson");
        }
    }

    // The last gift opened the gallery on every legend that a game gives, unlocked; the user's own
    // legend and the final tile wait for the main menu.
    ASSERT_EQ(app->screen(), "gallery");
    EXPECT_EQ(text("txtPoints"), QString::number(points));
    for (const Legend& legend : gameLegends())
        EXPECT_EQ(page("mcGal" + QString::number(legend.number)), "2") << legend.number;
    EXPECT_TRUE(app->shows("gallk20"));
    EXPECT_EQ(page("mcGal21"), "1");

    taps({"btnHomeGallery", "mnGallery"});
    EXPECT_FALSE(app->shows("gallk20"));
    EXPECT_EQ(page("mcGal20"), "girl2");
    EXPECT_EQ(page("mcGal21"), "2");
    for (const QString flag :
         {"setAComplete", "setBComplete", "setCComplete", "setDComplete", "setAllComplete"})
        EXPECT_EQ(user(flag), "true") << flag.toStdString();

    // The final tile stands at the far end of the strip.
    for (int swipes = 0; box("mcGal21").right() > 1920 && swipes < legendCount; ++swipes)
        app->swipe(Swipe::Left);
    app->tap("mcGal21");
    EXPECT_EQ(app->screen(), "final");
    app->tap("btnHomeFinal");
    EXPECT_EQ(app->screen(), "menu");

    // The next start knows her, and keeps the whole course done.
    start();
    app->wait(rateBoxLength);
    ASSERT_EQ(app->screen(), "menu");
    app->tap("mnGallery");
    EXPECT_EQ(page("mcGal20"), "girl2");
    EXPECT_EQ(page("mcGal21"), "2");
    EXPECT_EQ(text("txtPoints"), QString::number(points));
}

} // namespace
} // namespace kavanti
