#include "platform/desktop/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <utility>

namespace kavanti {

std::optional<bool> inBackground(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationSuspended:
    case Qt::ApplicationHidden:
        return true;
    case Qt::ApplicationActive:
        return false;
    case Qt::ApplicationInactive:
        break;
    }
    return std::nullopt;
}

bool inBackground(QWindow::Visibility visibility)
{
    return visibility == QWindow::Minimized || visibility == QWindow::Hidden;
}

namespace {

/// Hears the expose notices that Qt sends to a window itself, whenever the part of it in sight
/// changes. By then the window knows whether any of it is.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QObject& owner, std::function<void(bool exposed)> heard)
        : QObject(&owner), heard_(std::move(heard))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose)
            heard_(static_cast<QWindow*>(watched)->isExposed());
        return false;
    }

private:
    std::function<void(bool)> heard_;
};

} // namespace

DesktopDevice::DesktopDevice(Folder data) : data_(std::move(data))
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &connections_,
                     [this](Qt::ApplicationState state) {
                         if (const std::optional<bool> background = inBackground(state)) {
                             applicationAway_ = *background;
                             update();
                         }
                     });
}

void DesktopDevice::watch(QWindow& window)
{
    QObject::connect(&window, &QWindow::visibilityChanged, &connections_,
                     [this](QWindow::Visibility visibility) {
                         windowAway_ = inBackground(visibility);
                         update();
                     });
    // A window on another workspace, or unmapped by another program, keeps its visibility and
    // is only no longer exposed.
    window.installEventFilter(new ExposureWatch(connections_, [this](bool exposed) {
        unexposed_ = !exposed;
        update();
    }));
}

void DesktopDevice::update()
{
    const bool background = applicationAway_ || windowAway_ || unexposed_;
    if (std::exchange(inBackground_, background) != background && background)
        deactivated.notify();
}

QString DesktopDevice::languageCode() const
{
    return QLocale::system().bcp47Name().section(u'-', 0, 0);
}

QSize DesktopDevice::screenSize() const
{
    return {1280, 720};
}

QDir DesktopDevice::picturesFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

void DesktopDevice::quit()
{
    QCoreApplication::exit();
}

bool DesktopLinks::open(const QUrl& address)
{
    return QDesktopServices::openUrl(address);
}

void DesktopPush::initialise(const Account&)
{
    QTimer::singleShot(0, &connections_, [this] { registrationFailed.notify(); });
}

QDir userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

std::optional<QByteArray> unusableDataFolderName()
{
    // The folder is found in the XDG data home where it is set, else in the home folder; one
    // that isn't a whole path may be passed over in favour of the home folder.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    QByteArrayList names{dataHome};
    if (!dataHome.startsWith('/'))
        names.append(qgetenv("HOME"));
    for (const QByteArray& name : names) {
        if (QFile::encodeName(QFile::decodeName(name)) != name)
            return name;
    }
    return std::nullopt;
}

QDir findAssets()
{
    // The program's own file needs no application object to be found.
    const QDir program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    const QDir installed(program.filePath("../share/kavanti"));
    return !program.exists("assets") && installed.exists() ? installed
                                                           : QDir(program.filePath("assets"));
}

} // namespace kavanti
