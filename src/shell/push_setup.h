#pragma once

#include "platform/push.h"

namespace kavanti {

/// Registers with the push service, and tags the device with its language once it has a token.
class PushSetup {
public:
    PushSetup(Push& push, QString userLanguage);

    /// Holds the device's token, so it stays in memory and is never shown or printed.
    const QString& txtPushLog() const { return txtPushLog_; }

private:
    void setuponeSignal();
    void onTokenRegistered(const QString& token);
    void setOneSignalTags();

    Push& push_;
    QString userLanguage_;
    QString txtPushLog_;
    std::vector<Subscription> subscriptions_;
};

} // namespace kavanti
