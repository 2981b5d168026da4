#include "platform/desktop/desktop.h"
#include "shell/app.h"
#include "stage/memory.h"
#include "stage/pacer.h"
#include "stage/window.h"

#include <QApplication>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace kavanti;

    returnLargeBlocksToTheSystem();
    QApplication application(argc, argv);
    QApplication::setApplicationName("kavanti");

    const QDir assets = findAssets();
    if (!App::holdsAssets(assets)) {
        std::cerr << "kavanti: the assets are missing from " << qPrintable(assets.path()) << '\n';
        return EXIT_FAILURE;
    }

    Desktop desktop;
    App app(desktop.platform(), {.assets = assets, .seed = std::random_device()()});
    const Pacer pacer(app.stage);
    app.start();

    Window window(app.stage);
    window.setWindowTitle(app.course.text("app.name").in(Language::English));
    window.setWindowIcon(app.stage.pictures().pixmap("emblems/drum", {64, 64}));
    window.resize(desktop.device.screenSize());
    window.show();
    return QApplication::exec();
}
