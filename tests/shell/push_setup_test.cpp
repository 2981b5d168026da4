/*
 * Checks a PushSetup against recorded services. Notices are raised by hand, and the test compares
 * the log text and the tags sent in answer. The setup must exist before the first notice, since
 * its log opens with the start of the service.
 */
#include "driver/recorders.h"
#include "platform/settings.h"
#include "shell/push_setup.h"
#include "support/qt.h"

#include <QTemporaryDir>

namespace kavanti {
namespace {

TEST(PushSetup, LogsEachNoticeAndTagsTheDeviceForEachToken)
{
    const QTemporaryDir data;
    Recorders service(Folder(data.path()), {});
    const PushSetup setup(service, "pt");
    ASSERT_EQ(service.accounts.size(), 1U);
    EXPECT_EQ(service.accounts[0].appId, settings::ONESIGNAL_APP_ID);

    service.registrationFailed.notify();
    service.alertDismissed.notify();
    service.receivedInForeground.notify();
    service.resumedFromNotification.notify();
    // Of these notices none tags the device; only a token does that.
    EXPECT_THAT(service.tagsSent, IsEmpty());

    service.tokenRegistered.notify("T1");
    EXPECT_EQ(setup.txtPushLog(), "init oneSignal...did init oneSignal.reg failed: dismissed alert "
                                  "Notification receivedNotification received"
                                  "token registered:T1Setting custom tag for User language");
    // A second token sends the same tag again.
    service.tokenRegistered.notify("T2");
    const Push::Tags tags{{"userlanguage", "pt"}};
    EXPECT_THAT(service.tagsSent, ElementsAre(tags, tags));
}

} // namespace
} // namespace kavanti
