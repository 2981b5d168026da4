/*
 * Locates the network module on disk, loads it and calls its one entry point, turning a failure at
 * any step into null and a reason.
 */
#include "platform/desktop/network_module.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace kavanti {

QString networkModulePath()
{
    const QString name = "kavanti-network.so";
    // Asks the kernel for the program's path, as QCoreApplication's needs an application object.
    const QDir program = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir();
    return program.exists(name) ? program.filePath(name)
                                : QDir::cleanPath(program.filePath("../lib/kavanti/" + name));
}

std::unique_ptr<Transfers> startTransfers(const QString& path, const Sending& sending,
                                          QString& refusal)
{
    // Kept open for the rest of the run.
    void* const module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    const auto start = module ? reinterpret_cast<decltype(&kavantiStartTransfers)>(
                                    dlsym(module, "kavantiStartTransfers"))
                              : nullptr;
    if (!start) {
        // Describes whichever failed, the load or the symbol lookup; reading it clears it.
        const char* const error = dlerror();
        refusal =
            "a library could not be loaded: " + (error ? QString::fromLocal8Bit(error) : path);
        return nullptr;
    }
    QByteArray why;
    // Takes ownership of the raw pointer, which may be null with `why` filled.
    std::unique_ptr<Transfers> transfers(start(sending, why));
    refusal = QString::fromUtf8(why);
    return transfers;
}

} // namespace kavanti
