/*
 * Starts the push service, then listens to its notices and adds a line of text to an in-memory log
 * for each. The language tag waits for a token, and is set again whenever another token is
 * reported.
 */
#include "shell/push_setup.h"

#include "platform/settings.h"

namespace kavanti {

PushSetup::PushSetup(Push& push, QString userLanguage)
    : push_(push), userLanguage_(std::move(userLanguage))
{
    setuponeSignal();
}

void PushSetup::setuponeSignal()
{
    txtPushLog_ += "init oneSignal...";
    push_.initialise({.appId = settings::ONESIGNAL_APP_ID,
                      .senderNumber = settings::GCM_PROJECT_NUMBER,
                      .showAlerts = true});
    txtPushLog_ += "did init oneSignal.";

    // The handlers capture this, so the object must stay at one address while they are subscribed.
    // They keep message as a bare pointer, which is fine for string literals but not for a
    // temporary.
    const auto logOn = [this](Notice<>& notice, const char* message) {
        subscriptions_.push_back(notice.subscribe([this, message] { txtPushLog_ += message; }));
    };
    logOn(push_.alertDismissed, "dismissed alert ");
    logOn(push_.receivedInForeground, "Notification received");
    logOn(push_.resumedFromNotification, "Notification received");
    logOn(push_.registrationFailed, "reg failed: ");
    subscriptions_.push_back(push_.tokenRegistered.subscribe(
        [this](const QString& token) { onTokenRegistered(token); }));
}

void PushSetup::onTokenRegistered(const QString& token)
{
    txtPushLog_ += "token registered:" + token;
    setOneSignalTags();
}

void PushSetup::setOneSignalTags()
{
    txtPushLog_ += "Setting custom tag for User language";
    push_.setTags({{"userlanguage", userLanguage_}});
}

} // namespace kavanti
