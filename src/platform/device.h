#pragma once

#include "platform/folder.h"
#include "stage/notice.h"

#include <QDir>
#include <QSize>

namespace kavanti {

class Device {
public:
    virtual ~Device() = default;

    /// Such as "en" or "pt".
    virtual QString languageCode() const = 0;

    /// The pixels that the app gets at its start.
    virtual QSize screenSize() const = 0;

    /// Where the user's records are kept, open.
    virtual const Folder& dataFolder() const = 0;

    /// Where the user keeps pictures, such as one saved from the share sheet. It need not exist.
    virtual QDir picturesFolder() const = 0;

    virtual void quit() = 0;

    /// The app has gone to the background. Its return changes nothing, so there is no notice of it.
    Notice<> deactivated;
};

} // namespace kavanti
