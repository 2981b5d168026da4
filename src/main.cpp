#include "platform/data_lock.h"
#include "platform/desktop/desktop.h"
#include "platform/settings.h"
#include "shell/app.h"
#include "shell/assets_check.h"
#include "stage/memory.h"
#include "stage/pacer.h"
#include "stage/window.h"

#include <QApplication>
#include <QTimer>
#include <future>
#include <iostream>

namespace {

constexpr std::chrono::milliseconds iconDelay(500);

} // namespace

int main(int argc, char* argv[])
{
    using namespace kavanti;

    returnLargeBlocksToTheSystem();
    QCoreApplication::setApplicationName("kavanti");
    // A copy that can't go on says why in one line, so it finds out before the sound card and the
    // display are reached, which have much to say of their own.
    const QDir assets = findAssets();
    if (!holdsAssets(assets)) {
        std::cerr << "kavanti: the assets are missing from " << qPrintable(assets.path()) << '\n';
        return EXIT_FAILURE;
    }
    if (const auto name = unusableDataFolderName()) {
        std::cerr << "kavanti: no data folder can be named after " << name->constData()
                  << ", as it isn't UTF-8\n";
        return EXIT_FAILURE;
    }
    // Held until the app ends, before the first record is opened.
    const DataLock lock(userDataFolder());
    if (const auto refusal = lock.refusal()) {
        std::cerr << "kavanti: " << qPrintable(*refusal) << '\n';
        return EXIT_FAILURE;
    }

    // A sound card can take longer to open than anything else at start, so it opens beside the
    // rest.
    auto soundCard = std::async(std::launch::async, [] {
        return std::make_unique<AudioDevice>(AudioDevice::Kind::SoundCard);
    });
    QApplication application(argc, argv);
    // So that the desktop finds the entry, and its icon, that goes with the window.
    QGuiApplication::setDesktopFileName(kavanti::settings::APP_ID);

    Desktop desktop(lock.folder());
    App app(desktop.platform(), {.assets = assets, .seed = std::random_device()()},
            soundCard.get());
    const Pacer pacer(app.stage);
    app.start();

    Window window(app.stage);
    window.setWindowTitle(app.course.text("app.name").in(Language::English));
    window.resize(desktop.device.screenSize());
    window.show();
    desktop.device.watch(*window.windowHandle());
    // Only the window manager waits for the icon, so the first screen is drawn before it.
    QTimer::singleShot(iconDelay, &window, [&window, &app] {
        window.setWindowIcon(app.stage.pictures().pixmap("emblems/drum", {64, 64}));
    });
    return QApplication::exec();
}
