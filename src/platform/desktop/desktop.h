#pragma once

#include "platform/desktop/browser_sharing.h"
#include "platform/desktop/http_network.h"
#include "platform/platform.h"

#include <QWindow>
#include <optional>

namespace kavanti {

/// Whether the app is in the background. On a desktop that is a window minimised, hidden or
/// otherwise out of sight (on another workspace, or unmapped by another program), or the session
/// suspended; a window that only loses the focus stays in the foreground. Empty where the news
/// changes nothing, as an inactive application may be either.
std::optional<bool> inBackground(Qt::ApplicationState state);
bool inBackground(QWindow::Visibility visibility);

class DesktopDevice : public Device {
public:
    /// Keeps the user's records in `data`.
    explicit DesktopDevice(Folder data);

    /// Takes the app's window going out of sight as going to the background.
    void watch(QWindow& window);

    QString languageCode() const override;
    QSize screenSize() const override;
    const Folder& dataFolder() const override { return data_; }
    QDir picturesFolder() const override;
    void quit() override;

private:
    /// Tells of the move to the background once, however many ways and times it is reported.
    void update();

    Folder data_;
    // What was last heard of the application and of its window. The app is in the background
    // while any of them says so; a window counts as in sight until it is told otherwise.
    bool applicationAway_ = false;
    bool windowAway_ = false;
    bool unexposed_ = false;
    bool inBackground_ = false;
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
    explicit Desktop(const Folder& data) : device(data) {}

    DesktopDevice device;
    HttpNetwork network;
    DesktopLinks links;
    BrowserSharing sharing{links};
    DesktopPush push;

    Platform platform() { return {device, network, links, sharing, push}; }
};

/// Where the user's records are kept, in a folder named for the application. Needs no application
/// object once the name is set, so that a copy that may not go on can find out before it reaches
/// the display or the sound card.
QDir userDataFolder();

/// The name that `userDataFolder` is made of, from HOME or the XDG data home, as its own bytes,
/// when they are not UTF-8: no folder can be named for them, and any other folder is not theirs.
std::optional<QByteArray> unusableDataFolderName();

/// The assets beside the program, as in a build folder, or else those installed with it. Needs no
/// application object.
QDir findAssets();

} // namespace kavanti
