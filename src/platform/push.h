#pragma once

#include "stage/notice.h"

#include <QMap>
#include <QString>

namespace kavanti {

/// The push-notification service. Its notices come later, never from inside a call.
class Push {
public:
    struct Account {
        QString appId;
        QString senderNumber;
        bool showAlerts = true;
    };
    using Tags = QMap<QString, QString>;

    virtual ~Push() = default;

    virtual void initialise(const Account& account) = 0;
    virtual void setTags(const Tags& tags) = 0;

    Notice<const QString&> tokenRegistered;
    Notice<> registrationFailed;
    Notice<> alertDismissed;
    Notice<> receivedInForeground;
    Notice<> resumedFromNotification;
};

} // namespace kavanti
