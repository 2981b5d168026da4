/*
 * Reads the share table from the assets and checks its rows without starting the app. The first
 * test covers the shape of the whole table, the second the exact wording of chosen messages and
 * the third the pictures of the four user legends. Rows are looked up by key and language, and a
 * lookup that fails yields null.
 */
#include "gallery/share_table.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "support/qt.h"

namespace kavanti {
namespace {

class Shares : public testing::Test {
protected:
    // Gives a missing row a text of its own, so that a failed comparison tells it apart from a row
    // with an empty message.
    QString message(const QString& key, Language language)
    {
        const ShareRow* row = table.find(key, language);
        return row ? row->message : "no row";
    }

    // Messages close with the link, a space, the handle and one more space. That last space
    // belongs to the expected text.
    const QString ending = QString(settings::SHARE_LINK) + ' ' + settings::MAKER_HANDLE + ' ';
    ShareTable table{findAssets().filePath("shares")};
};

TEST_F(Shares, EveryKeyHasOneRowPerLanguageWithAPictureAndTheSameTitleInAll)
{
    // There are 19 numbered keys and 4 lettered ones, 23 in all, and 23 times 3 languages makes
    // 69. As the loop below finds each of those rows, the exact size leaves no room for stray
    // ones.
    EXPECT_EQ(table.size(), 69);
    QStringList keys;
    for (int legend = 1; legend <= 19; ++legend)
        keys << QString("btnShrGal%1").arg(legend);
    for (const QString suffix : {"a", "b", "c", "d"})
        keys << "btnShrGal20" + suffix;
    for (const QString& key : keys) {
        const ShareRow* english = table.find(key, Language::English);
        ASSERT_TRUE(english) << key.toStdString();
        EXPECT_TRUE(findAssets().exists("pictures/" + english->picture + ".svg"))
            << key.toStdString();
        for (const Language language : allLanguages) {
            const ShareRow* row = table.find(key, language);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->title, english->title);
            EXPECT_EQ(row->picture, english->picture);
            EXPECT_TRUE(row->message.endsWith(ending)) << row->message.toStdString();
        }
    }
    // The twentieth legend has rows under its lettered keys alone, so a lookup must add the letter
    // to find one.
    EXPECT_FALSE(table.find("btnShrGal20", Language::English));
}

TEST_F(Shares, MessagesFollowTheirLanguagesTemplateSaveForTheirExceptions)
{
    // Each case gives the key, the language, the title and the message up to its ending. Spaces
    // count: the Spanish text of btnShrGal1 has two before the link, while btnShrGal2 has the
    // usual one. The Portuguese user legends also differ from the template, with no article before
    // the name and a capital in "Lenda".
    const std::vector<std::tuple<QString, Language, QString, QString>> cases{
        {"btnShrGal12", Language::Portuguese, "Kavanti; Sango",
         "Eu acabei de desbloquear o SANGO, uma lenda no #Kavanti; Obtenha o aplicativo em "},
        {"btnShrGal3", Language::English, "Kavanti; Olowu",
         "I just unlocked OLOWU, a Legend in #Kavanti; Get the app at "},
        {"btnShrGal1", Language::Spanish, "Kavanti; Oduduwa",
         "Acabo de desbloquear a ODUDUWA, una Leyenda en #Kavanti; Obtenga gratis en  "},
        {"btnShrGal2", Language::Spanish, "Kavanti; Orangun",
         "Acabo de desbloquear a ORANGUN, una Leyenda en #Kavanti; Obtenga gratis en "},
        {"btnShrGal1", Language::Portuguese, "Kavanti; Oduduwa",
         "Eu acabei de desbloquear o ODUDUWA, uma lenda no #Kavanti; Obtenha o aplicativo em "},
        {"btnShrGal20b", Language::Portuguese, "KAVANTI Legend Unlocked",
         "Eu acabei de desbloquear Eu Mesmo, uma Lenda no #Kavanti; Obtenha o aplicativo em "},
        {"btnShrGal20d", Language::Portuguese, "KAVANTI Legend Unlocked",
         "Eu acabei de desbloquear Eu Mesmo, uma Lenda no #Kavanti; Obtenha o aplicativo em "},
        {"btnShrGal20b", Language::Spanish, "KAVANTI Legend Unlocked",
         "Acabo de desbloquear a Mi Mismo, una Leyenda en #Kavanti; Obtenga gratis en "},
        {"btnShrGal20a", Language::English, "KAVANTI Legend Unlocked",
         "I just unlocked Myself, a Legend in #Kavanti; Get the app at "},
    };
    for (const auto& [key, language, title, lead] : cases) {
        SCOPED_TRACE((key + ' ' + codeOf(language)).toStdString());
        ASSERT_TRUE(table.find(key, language));
        EXPECT_EQ(table.find(key, language)->title, title);
        EXPECT_EQ(message(key, language), lead + ending);
    }
}

TEST_F(Shares, TheUserLegendsKeysRunBoyGirlDadMom)
{
    // Two of these pictures could be swapped in all languages at once and the first test would
    // still pass, as it compares the languages only with each other. This list ties each letter to
    // its picture.
    const std::vector<std::pair<QString, QString>> pictures{
        {"btnShrGal20a", "legends/share/boy"},
        {"btnShrGal20b", "legends/share/girl"},
        {"btnShrGal20c", "legends/share/dad"},
        {"btnShrGal20d", "legends/share/mom"},
    };
    for (const auto& [key, picture] : pictures)
        EXPECT_EQ(table.find(key, Language::English)->picture, picture);
}

} // namespace
} // namespace kavanti
