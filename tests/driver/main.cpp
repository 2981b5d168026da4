/*
 * Runs the driver as a program that reads commands from standard input and writes one line of JSON
 * for each. The order of the start matters: arguments are checked, the data folder is locked, the
 * `--set` keys are stored, and then the app is built on the locked folder. An error in these steps
 * ends the program with one line on the error output, whereas a command that fails is answered
 * like the others and the loop goes on.
 */
#include "driver/commands.h"
#include "platform/data_lock.h"
#include "platform/desktop/desktop.h"
#include "shell/assets_check.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <iostream>
#include <span>

namespace {

using namespace kavanti;

struct Arguments {
    Driver::Options options;
    /// RECORD.KEY=VALUE, to be stored before the app starts.
    QStringList settings;
};

Arguments readArguments()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Kavanti off screen: a command in, a line of JSON out.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Where the records are kept.", "DIR"},
        {"assets", "The gathered assets.", "DIR", findAssets().path()},
        {"size", "The screen, in pixels.", "WxH", "1920x1080"},
        {"seed", "Seeds the random numbers.", "N", "1"},
        {"set", "Stores a key before the app starts.", "RECORD.KEY=VALUE"},
    });
    // Prints the help or complains of an unknown option and leaves the program by itself; it needs
    // the application object to exist.
    parser.process(*QCoreApplication::instance());

    const QStringList size = parser.value("size").split(u'x');
    bool seedIsNumber = false;
    Driver::Options options{
        .data = parser.value("data"),
        .assets = parser.value("assets"),
        .size = {size.value(0).toInt(), size.value(1).toInt()},
        .seed = static_cast<std::uint32_t>(parser.value("seed").toLongLong(&seedIsNumber)),
    };
    // To QDir an empty path is the current folder, so an omitted option has to be caught here.
    if (!parser.isSet("data"))
        throw DriverError("--data is required");
    if (options.size.isEmpty() || !seedIsNumber)
        throw DriverError("--size takes WxH, and --seed a number");
    if (!holdsAssets(options.assets))
        throw DriverError("the assets are missing from " + options.assets.path());
    return {options, parser.values("set")};
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to be set before the application object is made, which picks its platform then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would read a folder's name that isn't UTF-8 as the name of another folder.
    for (const std::string_view argument : std::span(argv, argc)) {
        // Bytes that don't decode are replaced, so they don't come back the same when encoded
        // again.
        if (QFile::encodeName(QFile::decodeName(argument.data())) != argument.data()) {
            std::cerr << "kavanti-drive: the name " << argument
                      << " can't be used, as it isn't UTF-8\n";
            return EXIT_FAILURE;
        }
    }
    const QApplication application(argc, argv);
    try {
        const auto [options, settings] = readArguments();
        // Like the app, it keeps its data folder to itself from before the first key is stored.
        const DataLock lock(options.data);
        // The lock outlives the driver, being declared before it, and a refusal comes before
        // anything is stored.
        if (const auto refusal = lock.refusal())
            throw DriverError(*refusal);
        for (const QString& setting : settings)
            Driver::store(lock.folder(), setting);
        Driver driver(options, lock.folder());
        for (std::string line; std::getline(std::cin, line);) {
            if (line.ends_with('\r'))
                line.pop_back();
            const QJsonDocument reply(answer(driver, QString::fromStdString(line)));
            // Compact form keeps the reply on one line, and `std::endl` flushes it, as a script
            // may wait for it before sending its next command.
            std::cout << reply.toJson(QJsonDocument::Compact).constData() << std::endl;
            // Nothing else delivers the events that Qt posts to itself.
            QCoreApplication::sendPostedEvents();
        }
    } catch (const DriverError& error) {
        std::cerr << "kavanti-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
