#pragma once

#include "platform/desktop/browser_sharing.h"
#include "platform/desktop/http_network.h"
#include "platform/platform.h"

namespace kavanti {

class DesktopDevice : public Device {
public:
    DesktopDevice();

    QString languageCode() const override;
    QSize screenSize() const override;
    QDir dataFolder() const override;
    QDir picturesFolder() const override;
    void quit() override;

private:
    QObject connections_;
};

class DesktopLinks : public Links {
public:
    bool open(const QUrl& address) override;
};

/// A desktop has no push service: registration fails, so no token ever asks for tags.
class DesktopPush : public Push {
public:
    void initialise(const Account& account) override;
    void setTags(const Tags&) override {}

private:
    QObject connections_;
};

/// The platform of a Linux desktop.
struct Desktop {
    DesktopDevice device;
    HttpNetwork network;
    DesktopLinks links;
    BrowserSharing sharing{links};
    DesktopPush push;

    Platform platform() { return {device, network, links, sharing, push}; }
};

/// The assets beside the program, as in a build folder, or else those installed with it.
QDir findAssets();

/// Whether `assets` hold what the first screens can't do without: tables of texts and of words,
/// the letters, the pictures and the sounds.
bool holdsAssets(const QDir& assets);

} // namespace kavanti
