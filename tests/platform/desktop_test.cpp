#include "platform/desktop/desktop.h"
#include "support/qt.h"

#include <QGuiApplication>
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

} // namespace
} // namespace kavanti
