#include "platform/desktop/desktop.h"
#include "support/play.h"

namespace kavanti {
namespace {

using Start = Play;

const QStringList marks{"mcLangHlt1a", "mcLangHlt2a", "mcLangHlt3a"};

TEST_F(Start, TheIntroPlaysItsSoundAndMovesOnAtItsPage105)
{
    app.emplace(Driver::Options{.data = data.path(), .assets = findAssets()});
    app->tap(stageRect.center());
    app->world().deactivated.notify();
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
    const std::vector<std::pair<QString, QString>> steps{
        {"anduserdetails.username=Ọlá", "lang"},
        {"userlang.lingo=unknown", "char"},
        {"anduseremail.email=home@example.org", "ratebox"},
    };
    for (const auto& [setting, screen] : steps) {
        store(setting);
        start();
        EXPECT_EQ(app->screen(), screen);
    }
    app->wait(rateBoxLength);
    EXPECT_EQ(text("mnLesson"), "Lessons");
    EXPECT_THAT(heard(), ElementsAre("ZivSnd", "tit1_wvr.mp3", "volume 0.1"));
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
        for (const QString setting :
             {"userlang.lingo=en", "anduserdetails.username=Ọlá", "anduseremail.email=a@b.org"})
            store(setting);
        writeFile(data.filePath(name + ".json"), content);
        start();
        EXPECT_EQ(app->screen(), screen) << name;
        EXPECT_EQ(readFile(data.filePath(name + ".json.unreadable-1")), content) << name;
        QFile::remove(data.filePath(name + ".json.unreadable-1"));
    }
}

} // namespace
} // namespace kavanti
