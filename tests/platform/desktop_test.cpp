#include "platform/desktop/desktop.h"
#include "support/environment.h"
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
    const QTemporaryDir data;
    DesktopDevice device(Folder(data.path()));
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

TEST(Desktop, NamesNoDataFolderAfterAFolderWhoseNameIsNotUtf8)
{
    struct Case {
        QByteArray dataHome;
        QByteArray home;
        std::optional<QByteArray> unusable;
    };
    const std::vector<Case> cases{
        {"", "/home/ola", std::nullopt},
        {"",
         "/home/donn\xe9"
         "es",
         "/home/donn\xe9"
         "es"},
        {"/data/donn\xe9"
         "es",
         "/home/ola",
         "/data/donn\xe9"
         "es"},
        {"/data/ola",
         "/home/donn\xe9"
         "es",
         std::nullopt},
        {"data/donn\xe9"
         "es",
         "/home/ola",
         "data/donn\xe9"
         "es"},
        {"data",
         "/home/donn\xe9"
         "es",
         "/home/donn\xe9"
         "es"},
    };
    for (const auto& [dataHome, home, unusable] : cases) {
        const Setting settingDataHome("XDG_DATA_HOME", dataHome);
        const Setting settingHome("HOME", home);
        EXPECT_EQ(unusableDataFolderName(), unusable) << dataHome << " " << home;
    }
}

} // namespace
} // namespace kavanti
