#include "platform/settings.h"
#include "support/play.h"

#include <QUrlQuery>

namespace kavanti {
namespace {

using Help = Play;
using ParentsArea = Play;

TEST_F(Help, ChangesTheLanguageHereNowAndEverywhereLater)
{
    const QStringList parts{"mcInfoTxt",  "btnLangSel", "btnEn2",
                            "mcLangHlt1", "mcLangHlt2", "mcLangHlt3"};
    startAtMenu("po");
    taps({"btnHelp", "btnLangSel"});
    EXPECT_THAT(shownOf(parts), ElementsAre("btnEn2", "mcLangHlt2"));
    taps({"btnBackHelp", "btnHelp"});
    EXPECT_THAT(shownOf(parts), ElementsAre("mcInfoTxt", "btnLangSel"));

    taps({"btnLangSel", "btnSp2"});
    EXPECT_THAT(shownOf(parts), ElementsAre("mcInfoTxt", "btnLangSel"));
    EXPECT_EQ(text("mcInfoTit"), "Ayuda");
    EXPECT_EQ(record("userlang").value("lingo"), "sp");
    app->tap("btnBackHelp");
    EXPECT_EQ(text("mnGame"), "Juegos");
}

TEST_F(Help, SharesTheApp)
{
    startAtMenu();
    taps({"btnHelp", "btnShare"});
    const QUrlQuery query(QUrl(heard().last().section(u' ', 1)));
    EXPECT_EQ(query.queryItemValue("name"), "Kavanti");
    EXPECT_EQ(query.queryItemValue("link", QUrl::FullyDecoded), settings::STORE_URL);
    EXPECT_EQ(app->screen(), "help");
}

TEST_F(ParentsArea, IsAChainOfThreeScreensWhoseLinksLeaveItWhereItIs)
{
    const auto open = [](const QString& address) { return QStringList{"open " + address}; };
    const QString mail = QString("mailto:") + settings::FEEDBACK_EMAIL +
                         "?subject=Kavanti%20Android%20version%20Feedback&body=";
    const std::vector<std::tuple<QString, QString, QStringList>> steps{
        {"btnFacebook", "about", open(settings::FACEBOOK_URL)},
        {"btnTwitter", "about", open(settings::TWITTER_URL)},
        {"btnFeedback", "about", open(mail)},
        {"btnFrontAbout", "credits", {}},
        {"btnFrontCredit", "moreapps", {}},
        {"btnMoreApps", "moreapps", open(settings::APPS_URL)},
        {"btnBackMore", "credits", {}},
        {"btnBackCredit", "about", {}},
        {"btnBackAbout", "menu", {}},
    };
    startAtMenu("sp");
    holdParentsButton();
    heard();
    for (const auto& [button, screen, opened] : steps) {
        app->tap(button);
        EXPECT_EQ(app->screen(), screen);
        EXPECT_EQ(heard(), QStringList{"corkPop2"} + opened);
    }
}

} // namespace
} // namespace kavanti
