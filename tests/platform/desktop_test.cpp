#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QGuiApplication>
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
    testing::Values(Reports{"focus_lost", state(Qt::ApplicationInactive), 0},
                    Reports{"focus_lost_and_back",
                            inTurn({state(Qt::ApplicationInactive), state(Qt::ApplicationActive)}),
                            0},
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
                    Reports{"full_screen", shown(QWindow::FullScreen), 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Desktop, FailsPushRegistrationLateEnoughToBeHeard)
{
    DesktopPush push;
    push.initialise({});
    bool failed = false;
    const auto listening = push.registrationFailed.subscribe([&] { failed = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }));
}

} // namespace
} // namespace kavanti
