/*
 * Follows the app from its intro to the main menu, with different records on disk. Each record
 * found spares the user one question, so storing them one by one moves the first screen shown from
 * language to characters to rate box. The tests also check the sounds on the way, when backdrops
 * are drawn ahead, and what becomes of a record that can't be read.
 */
#include "platform/desktop/desktop.h"
#include "stage/stage.h"
#include "support/play.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace kavanti {
namespace {

using Start = Play;

const QStringList marks{"mcLangHlt1a", "mcLangHlt2a", "mcLangHlt3a"};

/// Stored one after another, each record lets the app start on the next screen on the way to the
/// main menu.
const std::vector<std::pair<QString, QString>> storedAndShown{
    {"anduserdetails.username=Ọlá", "lang"},
    {"userlang.lingo=unknown", "char"},
    {"anduseremail.email=home@example.org", "ratebox"},
};

TEST_F(Start, TheIntroPlaysItsSoundAndMovesOnAtItsPage105)
{
    // Built directly, as start() would already have sat through the intro.
    app.emplace(Driver::Options{.data = data.path(), .assets = findAssets()});
    app->tap(stageRect.center());
    app->world().deactivated.notify();
    // Neither the tap nor the deactivation shortens or lengthens the intro: it still shows in its
    // last millisecond.
    app->wait(introLength - 1ms);
    EXPECT_EQ(app->screen(), "intro");
    app->wait(1ms);
    EXPECT_EQ(app->screen(), "lang");
    EXPECT_THAT(heard(), ElementsAre("ZivSnd"));
}

TEST_F(Start, TheLastLanguageTappedCountsAndTheMusicBeginsWithTheCharacters)
{
    start();
    heard();
    EXPECT_THAT(shownOf(marks + QStringList{"btnLangFront"}), IsEmpty());

    taps({"btnEn", "btnSp"});
    EXPECT_THAT(shownOf(marks), ElementsAre("mcLangHlt3a"));
    EXPECT_EQ(page("mcLangInst1"), "sp");
    EXPECT_EQ(record("userlang"), QJsonObject({{"lingo", "sp"}}));

    app->tap("btnLangFront");
    EXPECT_EQ(app->screen(), "char");
    EXPECT_EQ(text("mcTextSelUser"), "¿Quién quieres ser?");
    EXPECT_THAT(heard(), ElementsAre("tit1_wvr.mp3", "volume 0.1"));
}

TEST_F(Start, AsksOnlyForWhatIsNotStored)
{
    // Records add up from round to round, as none is removed.
    for (const auto& [setting, screen] : storedAndShown) {
        store(setting);
        start();
        EXPECT_EQ(app->screen(), screen);
    }
    app->wait(rateBoxLength);
    // The stored language is unknown, and the menu then shows English.
    EXPECT_EQ(text("mnLesson"), "Lessons");
    EXPECT_THAT(heard(), ElementsAre("ZivSnd", "tit1_wvr.mp3", "volume 0.1"));
}

TEST_F(Start, TheScreensOnTheWayToTheMenuDrawNoBackdropAheadAndTheMenuDrawsThemAll)
{
    // Stays on the screen shown, with a frame drawn, and gives what is packed once all that was
    // drawn ahead has arrived. A screen draws ahead after 300 ms; the rate box moves on at 375.
    const auto stand = [this](Millis time) {
        Stage& stage = app->app().stage;
        stage.prepareFrame({}, 1);
        app->wait(time);
        // The workers must finish before the events are processed, or a picture still being drawn
        // would be missed.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        return stage.pictures().packedNames();
    };
    app.emplace(Driver::Options{.data = data.path(), .assets = findAssets()});
    EXPECT_THAT(stand(rateBoxLength - 1ms), IsEmpty()) << "intro";

    for (const auto& [setting, screen] : storedAndShown) {
        store(setting);
        start();
        ASSERT_EQ(app->screen(), screen);
        // A millisecond short of the rate box's end, yet past the 300 ms, so a screen that drew
        // ahead would be caught.
        EXPECT_THAT(stand(rateBoxLength - 1ms), IsEmpty()) << screen;
    }
    const QStringList all = app->app().stage.pictures().namesIn("backdrops");
    ASSERT_FALSE(all.isEmpty());
    // The rate box has 1 ms left, so the menu gets 999 ms, enough to start drawing ahead.
    EXPECT_THAT(stand(1s), testing::UnorderedElementsAreArray(all));
    EXPECT_EQ(app->screen(), "menu");
}

TEST_F(Start, ARecordCutShortOrGarbledIsSetAsideAndAskedForAgain)
{
    struct Case {
        QString record;
        QByteArray content;
        QString screen;
    };
    const std::vector<Case> cases{
        {"userlang", R"({"lingo": "e)", "lang"},
        {"anduserdetails", "\xff\xfe\x00garbage", "char"},
        {"anduseremail", "", "char"},
    };
    for (const auto& [name, content, screen] : cases) {
        // Restores all three records each round, so that only the one spoiled next is at fault.
        for (const QString setting :
             {"userlang.lingo=en", "anduserdetails.username=Ọlá", "anduseremail.email=a@b.org"})
            store(setting);
        writeFile(data.filePath(name + ".json"), content);
        start();
        EXPECT_EQ(app->screen(), screen) << name;
        // The bad content is kept unchanged under a new name.
        EXPECT_EQ(readFile(data.filePath(name + ".json.unreadable-1")), content) << name;
        QFile::remove(data.filePath(name + ".json.unreadable-1"));
    }
}

} // namespace
} // namespace kavanti
