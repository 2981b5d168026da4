/*
 * Plays through the gallery: tiles locked and unlocked, paging along the strip, descriptions on
 * the scroll, sharing, and the way to the final screen. A test stores progress first, starts the
 * app and enters from the menu, then reads the pages of named clips. Page "2" marks an unlocked
 * tile and "1" a locked one, but tile 20 uses the character's name, with a "2" added once
 * unlocked.
 */
#include "support/play.h"

namespace kavanti {
namespace {

// Their order is that of tiles 1 to 19: the seventh, "B0d_Complete", unlocks tile 7. Tiles 20 and
// 21 have no key of their own here.
const QStringList completionKeys{
    "A0_Complete",  "A1_Complete",  "A2_Complete",  "B0a_Complete", "B0b_Complete",
    "B0c_Complete", "B0d_Complete", "B0e_Complete", "B1_Complete",  "B2_Complete",
    "C0_Complete",  "C1_Complete",  "C2_Complete",  "C3_Complete",  "C4_Complete",
    "D0_Complete",  "D1_Complete",  "D2_Complete",  "D3_Complete",
};

QString tile(int legend)
{
    return QString("mcGal%1").arg(legend);
}

class Gallery : public Play {
protected:
    void enter(const QString& lingo = "en")
    {
        startAtMenu(lingo);
        app->tap("mnGallery");
        ASSERT_EQ(app->screen(), "gallery");
        // Drops the sounds of the way in, so that a test hears just what it causes.
        heard();
    }

    void storeKeys(const QStringList& keys)
    {
        for (const QString& key : keys)
            store("anduserdetails." + key + "=true");
    }

    /// The first tile lies 10 from the strip's start.
    double stripX() { return box(tile(1)).x() - 10; }

    QStringList shownStars()
    {
        QStringList stars;
        // The numbers come out in rising order, whatever order the stars were shown in.
        for (int legend = 1; legend <= 21; ++legend) {
            if (app->shows(QString("galStar%1").arg(legend)))
                stars << QString::number(legend);
        }
        return stars;
    }

    QString description() { return text("mcTextGalDes"); }
};

TEST_F(Gallery, ANewUserSeesEveryLegendLocked)
{
    store("anduserdetails.charType=girl");
    enter();
    for (int legend = 1; legend <= 20; ++legend)
        EXPECT_TRUE(app->shows(QString("gallk%1").arg(legend))) << legend;
    for (const int legend : {1, 7, 19, 21})
        EXPECT_EQ(page(tile(legend)), "1") << legend;
    // Tile 20 wears the stored character even while it is locked.
    EXPECT_EQ(page(tile(20)), "girl");
    EXPECT_THAT(shownStars(), IsEmpty());
    EXPECT_FALSE(app->shows("btnShrGal1"));
}

TEST_F(Gallery, StoredKeysUnlockTheirOwnTilesAndTheLastTwoWaitForTheMainMenu)
{
    // The first 18 keys leave out "D3_Complete", which is completed while the app already stands
    // at the menu. That opens tile 19 but not the last two, which stay locked until the menu is
    // entered again.
    storeKeys(completionKeys.mid(0, 18));
    startAtMenu();
    app->app().document.progress().complete("D3_Complete");
    app->tap("mnGallery");
    for (int legend = 1; legend <= 19; ++legend) {
        EXPECT_EQ(page(tile(legend)), "2") << legend;
        EXPECT_FALSE(app->shows(QString("gallk%1").arg(legend))) << legend;
    }
    EXPECT_TRUE(app->shows("gallk20"));
    EXPECT_EQ(page(tile(20)), "dad");
    EXPECT_EQ(page(tile(21)), "1");

    // Entering the main menu writes every set's flag.
    taps({"btnHomeGallery", "mnGallery"});
    EXPECT_FALSE(app->shows("gallk20"));
    EXPECT_EQ(page(tile(20)), "dad2");
    EXPECT_EQ(page(tile(21)), "2");
}

TEST_F(Gallery, UserLegendShowsAndSharesTheStoredCharacter)
{
    // Without a character stored, the dad's; each case then stores its own.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "btnShrGal20c"},    {"boy", "btnShrGal20a"}, {"girl", "btnShrGal20b"},
        {"dad", "btnShrGal20c"}, {"mom", "btnShrGal20d"}, {"king", "btnShrGal20c"},
    };
    store("anduserdetails.setAllComplete=true");
    for (const auto& [character, button] : cases) {
        SCOPED_TRACE(character.toStdString());
        if (!character.isEmpty())
            store("anduserdetails.charType=" + character);
        app.reset();
        enter();
        // "dad" needs no place in this list, as it is also what an unknown or missing character
        // falls back to: "king" gives "dad2".
        const bool known = QStringList{"boy", "girl", "mom"}.contains(character);
        EXPECT_EQ(page(tile(20)), (known ? character : "dad") + "2");
        // Tile 20 lies far to the right, so the strip is paged until the whole tile is on the
        // screen.
        while (!QRectF(0, 0, 1920, 1080).contains(box(tile(20))))
            app->tap("btnGalR0");
        // Paging sounds are dropped before the share button is tried.
        heard();
        app->tap(button);
        EXPECT_THAT(heard(), ElementsAre("corkPop2", "share KAVANTI Legend Unlocked"));
        EXPECT_EQ(page("mcTextGalDes"), "gal20");
    }
}

TEST_F(Gallery, EveryGiftButtonOpensWithItsOwnLegendWhollyInView)
{
    // Pairs of a legend and the position at which its gift opens the gallery. Neighbours may share
    // one, as 13, 14 and 15 do.
    const std::vector<std::pair<int, int>> positions{
        {1, 1},   {2, 1},   {3, 2},   {4, 2},   {5, 4},   {6, 4},   {7, 5},
        {8, 6},   {9, 6},   {10, 7},  {11, 10}, {12, 10}, {13, 12}, {14, 12},
        {15, 12}, {16, 15}, {17, 15}, {18, 16}, {19, 18}, {21, 19},
    };
    startAtMenu();
    for (const auto& [legend, position] : positions) {
        SCOPED_TRACE(legend);
        app->app().document.notes().txtGalBtn = QString("mcGift%1").arg(legend);
        taps({"mnGallery"});
        // A position moves the strip by 600, starting from 50: position 4 puts it at 50 - 1800 =
        // -1750.
        EXPECT_EQ(stripX(), 50 - 600 * (position - 1));
        EXPECT_EQ(page("mcGalBar"), QString::number(position));
        EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(box(tile(legend))));
        // Back to the menu, so that the next round enters the gallery afresh with its own note.
        app->tap("btnHomeGallery");
    }
}

TEST_F(Gallery, EveryPositionShowsSomeTile)
{
    enter();
    for (int position = 1; position <= 19; ++position) {
        int whole = 0;
        // Counts the tiles that are wholly on the screen; one cut off at an edge doesn't count.
        for (int legend = 1; legend <= 21; ++legend)
            whole += QRectF(0, 0, 1920, 1080).contains(box(tile(legend))) ? 1 : 0;
        EXPECT_GE(whole, 1) << position;
        app->tap("btnGalR0");
    }
}

TEST_F(Gallery, PagingStopsAtBothEndsAndPutsTheDescriptionAway)
{
    enter();
    EXPECT_EQ(stripX(), 50);
    app->tap(tile(2));
    // At the first position neither the left button nor a swipe to the right moves the strip, yet
    // the open description is put away. The star of the tapped tile stays.
    app->tap("btnGalL0");
    app->swipe(Swipe::Right);
    EXPECT_EQ(stripX(), 50);
    EXPECT_EQ(page("mcGalBar"), "1");
    EXPECT_EQ(page("mcTextGalDes"), "1");
    EXPECT_EQ(page("mcScroll"), "15");
    EXPECT_THAT(shownStars(), ElementsAre("2"));

    // Eighteen swipes lead from position 1 to 19, and 50 - 600 * 18 is -10750.
    for (int press = 0; press < 18; ++press)
        app->swipe(Swipe::Left);
    EXPECT_EQ(stripX(), -10750);
    EXPECT_EQ(page("mcGalBar"), "19");
    app->tap(tile(20));
    // At the far end the press moves nothing either, but still puts the description away.
    app->tap("btnGalR0");
    EXPECT_EQ(stripX(), -10750);
    EXPECT_EQ(page("mcTextGalDes"), "1");

    // Swipes up and down are no paging: the second one leaves the description of tile 21 open.
    app->swipe(Swipe::Up);
    app->tap(tile(21));
    app->swipe(Swipe::Down);
    EXPECT_EQ(page("mcTextGalDes"), "gal21b");
    app->tap("btnGalL0");
    // One page back from the end is position 18, at 50 - 600 * 17.
    EXPECT_EQ(stripX(), -10150);
    EXPECT_EQ(page("mcGalBar"), "18");
    EXPECT_THAT(shownStars(), ElementsAre("21"));
}

TEST_F(Gallery, ALockedTileNamesItsGameWithTheMissSound)
{
    // The language decides which clip carries the description: here `mcTextGalDesPor`, with
    // `mcTextGalDes` hidden.
    enter("po");
    app->tap(tile(2));
    EXPECT_THAT(heard(), ElementsAre("MissSound"));
    // A label ending in "b" is the text of a locked tile.
    EXPECT_EQ(page("mcTextGalDesPor"), "gal2b");
    EXPECT_EQ(page("mcScroll"), "open");
    EXPECT_THAT(text("mcTextGalDesPor").toStdString(), testing::HasSubstr("Palavras 1"));
    EXPECT_FALSE(app->shows("mcTextGalDes"));
    EXPECT_THAT(shownStars(), ElementsAre("2"));

    // The padlock itself takes the tap and does nothing with it.
    app->tap("gallk2");
    EXPECT_THAT(heard(), IsEmpty());

    app->tap(tile(3));
    app->wait(100ms);
    app->tap(tile(1));
    // The last tap stops the sound that is still playing before it starts it again.
    EXPECT_THAT(heard(), ElementsAre("MissSound", "stopped MissSound", "MissSound"));
    EXPECT_THAT(shownStars(), ElementsAre("1"));
}

TEST_F(Gallery, AnUnlockedTileSharesThenTellsItsStory)
{
    storeKeys({"B0d_Complete"});
    app.reset();
    enter("sp");
    // The note is set after the first entry, so the gallery is left and entered once more to open
    // where tile 7 is in view.
    app->app().document.notes().txtGalBtn = "mcGift7";
    taps({"btnHomeGallery", "mnGallery"});
    heard();
    app->tap("btnShrGal7");
    // The click comes first, then the share sheet with its title in the chosen language.
    EXPECT_THAT(heard(), ElementsAre("corkPop2", "share Kavanti; Olofin"));
    EXPECT_EQ(page("btnShrGal7"), "sp");
    // No "b" at the end, as this tile is unlocked and tells its story.
    EXPECT_EQ(page("mcTextGalDesSp"), "gal7");
    EXPECT_THAT(text("mcTextGalDesSp").toStdString(), testing::HasSubstr("Lagos"));
    EXPECT_THAT(shownStars(), ElementsAre("7"));
}

TEST_F(Gallery, ASecondTapTellsTheSameStoryAgainAndStaysOnIt)
{
    // Unlocks tiles 1 to 3 and leaves 4 locked, so both kinds of description are tried.
    storeKeys({"A0_Complete", "A1_Complete", "A2_Complete"});
    enter();
    struct Tap {
        QString name;
        QString description;
        QString star;
    };
    // An unlocked tile, a locked one, and the share button that a tap on its tile also reaches.
    for (const auto& [name, description, star] :
         {Tap{tile(1), "gal1", "1"}, Tap{tile(4), "gal4b", "4"}, Tap{"btnShrGal3", "gal3", "3"}}) {
        for (int time = 1; time <= 2; ++time) {
            app->tap(name);
            // Gives the scroll time to unroll. Page 14 after either tap shows that the second
            // doesn't roll it up or leave it half open.
            app->wait(1s);
            EXPECT_EQ(page("mcTextGalDes"), description) << name.toStdString() << " " << time;
            EXPECT_EQ(page("mcScroll"), "14") << name.toStdString() << " " << time;
            EXPECT_THAT(shownStars(), ElementsAre(star));
        }
    }
}

TEST_F(Gallery, TheUnlockedFinalTileLeadsToTheFinalScreen)
{
    // The 19 keys are stored before the start, and entering the menu then grants the flag that the
    // final tile waits for.
    storeKeys(completionKeys);
    startAtMenu();
    app->app().document.notes().txtGalBtn = "mcGift21";
    app->tap("mnGallery");
    heard();
    app->tap(tile(21));
    EXPECT_EQ(app->screen(), "final");
}

TEST_F(Gallery, WithoutALanguageShareButtonsOnlyClick)
{
    store("anduserdetails.A0_Complete=true");
    // "de" isn't one of the languages with a share text, so the click is heard but no sheet
    // follows, though tile 1 is unlocked.
    enter("de");
    app->tap("btnShrGal1");
    EXPECT_THAT(heard(), ElementsAre("corkPop2"));
}

} // namespace
} // namespace kavanti
