#include "shell/assets_check.h"

#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QTemporaryDir>

namespace kavanti {
namespace {

const QString shellTexts = "texts/shell.tsv";

/// Assets that are small, but hold something of every kind, and every text of the first screens.
void makeAssets(const QDir& assets)
{
    for (const char* folder : {"texts", "course", "fonts", "pictures/kit", "sounds/builtin"})
        assets.mkpath(folder);
    writeFile(assets.filePath(shellTexts), readFile(findAssets().filePath(shellTexts)));
    writeFile(assets.filePath("course/animals.tsv"), "sound\tyoruba\nanimals/dog.mp3\taja\n");
    writeFile(assets.filePath("fonts/Letters.ttf"), "glyphs");
    writeFile(assets.filePath("pictures/kit/home.svg"), "<svg/>");
    writeFile(assets.filePath("sounds/builtin/click.mp3"), "ID3");
}

TEST(AssetsCheck, StartsOnlyWithAssetsOfEveryKindThatTheFirstScreensNeed)
{
    EXPECT_TRUE(holdsAssets(findAssets()));
    const QTemporaryDir temporary;
    const QDir assets(temporary.path());
    makeAssets(assets);
    EXPECT_TRUE(holdsAssets(assets));

    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> spoils{
        {"removed", [](const QString& path) { QDir(path).removeRecursively(); }},
        {"emptied",
         [](const QString& path) {
             QDir(path).removeRecursively();
             QDir().mkpath(path);
         }},
        {"a file in its place",
         [](const QString& path) {
             QDir(path).removeRecursively();
             writeFile(path, "in the way");
         }},
    };
    for (const QString folder : {"texts", "course", "fonts", "pictures", "sounds"}) {
        for (const auto& [how, spoil] : spoils) {
            spoil(assets.filePath(folder));
            EXPECT_FALSE(holdsAssets(assets)) << folder << " " << how;
            QFile::remove(assets.filePath(folder));
            makeAssets(assets);
        }
    }
}

TEST(AssetsCheck, AsksTheTablesForTheRowsThatTheFirstScreensShow)
{
    const QTemporaryDir temporary;
    const QDir assets(temporary.path());
    const QByteArray texts = readFile(findAssets().filePath(shellTexts));
    const QByteArray header = texts.left(texts.indexOf('\n') + 1);
    const QByteArray garbage = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n\xff\xd8\xff\n";
    const auto without = [&](const QByteArray& id) {
        QByteArrayList lines = texts.split('\n');
        lines.removeIf([&](const QByteArray& line) { return line.startsWith(id + '\t'); });
        return lines.join('\n');
    };
    const std::vector<std::tuple<const char*, QString, QByteArray>> tables{
        {"empty", shellTexts, ""},
        {"only its header row", shellTexts, header},
        {"garbage", shellTexts, garbage},
        {"no row for a language's name", shellTexts, without("language.sp")},
        {"a row without its Spanish", shellTexts, QByteArray(texts).replace("\tEspañol\n", "\t\n")},
        {"a table of words with only its header row", "course/animals.tsv",
         "sound\tyoruba\ten\tpo\tsp\tpicture\tspoken\n"},
        {"a table of words of garbage", "course/animals.tsv", garbage},
        {"an empty table of words beside a full one", "course/zebra.tsv", ""},
    };
    for (const auto& [what, table, content] : tables) {
        makeAssets(assets);
        writeFile(assets.filePath(table), content);
        EXPECT_FALSE(holdsAssets(assets)) << what;
        QFile::remove(assets.filePath(table));
    }
}

} // namespace
} // namespace kavanti
