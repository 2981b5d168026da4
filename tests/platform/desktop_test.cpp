#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace kavanti {
namespace {

TEST(Desktop, IsDeactivatedWhenItsWindowLosesTheFocus)
{
    DesktopDevice device;
    int notices = 0;
    const auto listening = device.deactivated.subscribe([&] { ++notices; });

    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(notices, 0);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(notices, 1);
}

TEST(Desktop, FailsPushRegistrationLateEnoughToBeHeard)
{
    DesktopPush push;
    push.initialise({});
    bool failed = false;
    const auto listening = push.registrationFailed.subscribe([&] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }));
}

/// Assets that are small, but hold something of every kind.
void makeAssets(const QDir& assets)
{
    for (const char* folder : {"texts", "course", "fonts", "pictures/kit", "sounds/builtin"})
        assets.mkpath(folder);
    writeFile(assets.filePath("texts/shell.tsv"), "id\ten\tpo\tsp\napp.name\tK\tK\tK\n");
    writeFile(assets.filePath("course/animals.tsv"), "sound\tyoruba\nanimals/dog.mp3\taja\n");
    writeFile(assets.filePath("fonts/Letters.ttf"), "glyphs");
    writeFile(assets.filePath("pictures/kit/home.svg"), "<svg/>");
    writeFile(assets.filePath("sounds/builtin/click.mp3"), "ID3");
}

TEST(Desktop, StartsOnlyWithAssetsOfEveryKindThatTheFirstScreensNeed)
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
    writeFile(assets.filePath("texts/shell.tsv"), "");
    EXPECT_FALSE(holdsAssets(assets)) << "an empty table of texts";
}

} // namespace
} // namespace kavanti
