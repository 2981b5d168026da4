#include "platform/folder.h"

namespace kavanti {
namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY;

/// Makes each folder of `path` that is missing, and gives the `errno` of the first step that
/// failed, or 0.
int makePath(const QString& path, const SystemCalls& calls)
{
    const QByteArray whole = QFile::encodeName(QDir::cleanPath(path));
    for (qsizetype end = 0; end != -1;) {
        end = whole.indexOf('/', end + 1);
        const QByteArray step = end == -1 ? whole : whole.left(end);
        // For their owner alone, as the desktop's data folders are, whatever the umask allows.
        if (retried([&] { return calls.makeFolder(step.constData(), S_IRWXU); }) != 0 &&
            errno != EEXIST)
            return errno;
    }
    return 0;
}

} // namespace

Folder::Folder(const QDir& path, const SystemCalls& calls) : path_(path.absolutePath()), error_(0)
{
    auto opened = std::make_shared<const Descriptor>(path_, folderFlags, 0, calls);
    if (!opened->isOpen() && opened->error() == ENOENT) {
        if (const int error = makePath(path_, calls)) {
            error_ = error;
            return;
        }
        opened = std::make_shared<const Descriptor>(path_, folderFlags, 0, calls);
    }
    error_ = opened->error();
    descriptor_ = std::move(opened);
}

Folder::Folder(QString path, std::shared_ptr<const Descriptor> descriptor, int error)
    : path_(std::move(path)), descriptor_(std::move(descriptor)), error_(error)
{
}

Folder Folder::within(const QByteArray& path) const
{
    auto opened = std::make_shared<const Descriptor>(descriptor(), path, folderFlags);
    const int error = opened->error();
    const QString name = QFile::decodeName(path);
    return {QDir(path_).absoluteFilePath(name), std::move(opened), error};
}

} // namespace kavanti
