#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace kavanti {
namespace {

// What the desktop reports, in order, and how many times the app hears that it has gone to the
// background.
struct Reports {
    const char* what;
    std::function<void(QWindow&)> report;
    int notices;
};

const auto state = [](Qt::ApplicationState s) {
    return [s](QWindow&) { emit qGuiApp->applicationStateChanged(s); };
};
const auto shown = [](QWindow::Visibility v) {
    return [v](QWindow& w) { emit w.visibilityChanged(v); };
};
// Qt's notice that what is in sight of the window changed, such as when it is moved to another
// workspace; a window that was never shown has nothing in sight.
const auto unexposed = [](QWindow& w) {
    QExposeEvent notice{QRegion()};
    QCoreApplication::sendEvent(&w, &notice);
};
const auto exposed = [](QWindow& w) {
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
};
const auto hidden = [](QWindow& w) { w.hide(); };
const auto inTurn = [](const std::vector<std::function<void(QWindow&)>>& reports) {
    return [reports](QWindow& w) {
        for (const auto& report : reports)
            report(w);
    };
};

class DesktopReports : public testing::TestWithParam<Reports> {};

TEST_P(DesktopReports, SendTheAppToTheBackgroundOnlyWhenItsWindowIsOutOfSight)
{
    DesktopDevice device;
    QWindow window;
    device.watch(window);
    int notices = 0;
    const auto listening = device.deactivated.subscribe([&] { ++notices; });

    GetParam().report(window);

    EXPECT_EQ(notices, GetParam().notices);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopReports,
    testing::Values(
        Reports{"focus_lost", state(Qt::ApplicationInactive), 0},
        Reports{"focus_lost_and_back",
                inTurn({state(Qt::ApplicationInactive), state(Qt::ApplicationActive)}), 0},
        Reports{"minimised", shown(QWindow::Minimized), 1},
        Reports{"hidden", shown(QWindow::Hidden), 1},
        Reports{"application_hidden", state(Qt::ApplicationHidden), 1},
        Reports{"suspended", state(Qt::ApplicationSuspended), 1},
        Reports{"minimised_then_hidden",
                inTurn({state(Qt::ApplicationInactive), shown(QWindow::Minimized),
                        state(Qt::ApplicationHidden)}),
                1},
        Reports{"minimised_restored_minimised",
                inTurn({shown(QWindow::Minimized), shown(QWindow::Windowed),
                        state(Qt::ApplicationActive), shown(QWindow::Minimized)}),
                2},
        Reports{"full_screen", shown(QWindow::FullScreen), 0},
        Reports{"out_of_sight", unexposed, 1},
        Reports{"out_of_sight_told_often",
                inTurn({unexposed, state(Qt::ApplicationInactive), unexposed,
                        shown(QWindow::Windowed), unexposed}),
                1},
        Reports{"minimised_and_out_of_sight", inTurn({shown(QWindow::Minimized), unexposed}), 1},
        Reports{"in_sight_and_inactive", inTurn({exposed, state(Qt::ApplicationInactive)}), 0},
        Reports{"out_of_sight_back_and_hidden", inTurn({unexposed, exposed, hidden}), 2}),
    [](const auto& info) { return std::string(info.param.what); });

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
