#include "platform/record.h"

#include "platform/descriptor.h"

#include <QJsonDocument>
#include <array>
#include <cerrno>
#include <sys/stat.h>

namespace kavanti {
namespace {

constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

QString pathOf(const QDir& folder, const QString& name)
{
    return folder.absoluteFilePath(name + ".json");
}

/// Where a flush writes: past any links, so that a file linked elsewhere stays where it is.
QString finalPathOf(const QString& path)
{
    constexpr int deepest = 128;
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink() && depth < deepest; ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

/// A flush writes the new file beside the old one under this name, which is the app's alone, and
/// only then gives it the old one's name. A flush cut short by a kill leaves it behind.
QString unfinishedCopyOf(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath('.' + file.fileName() + ".kavanti-unfinished");
}

/// The content of a regular file that holds at most `Record::largestFile` bytes.
std::optional<QByteArray> readRecordFile(const QString& path)
{
    // A pipe opened for reading would wait for a writer, so nothing waits here; and the kind of
    // file is asked of what was opened, as the name may have changed hands in between.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (!file.isOpen() || fstat(file.number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > Record::largestFile)
        return std::nullopt;
    // The file may grow while it is read, so the size it had is no bound.
    QByteArray content;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.number(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return content;
        content.append(buffer.data(), got);
        if (content.size() > Record::largestFile)
            return std::nullopt;
    }
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool syncToDisk(int descriptor)
{
    // A file system that has no sync for this kind of file has nothing more to offer.
    return ::fsync(descriptor) == 0 || errno == EINVAL;
}

Record::Record(const QDir& folder, const QString& name, Sync sync)
    : path_(pathOf(folder, name)), sync_(std::move(sync))
{
    if (const auto values = stored(folder, name))
        values_ = *values;
    else
        unreadableFileInTheWay_ = !setAside();
    QFile::remove(unfinishedCopyOf(finalPathOf(path_)));
}

std::optional<QString> Record::read(const QString& key) const
{
    if (!has(key))
        return std::nullopt;
    return values_[key].toVariant().toString();
}

void Record::write(const QString& key, const QString& value)
{
    unsaved_ |= values_.value(key) != value;
    values_.insert(key, value);
}

void Record::flush()
{
    if (!unsaved_)
        return;
    if (unreadableFileInTheWay_)
        unreadableFileInTheWay_ = !setAside();
    unsaved_ = unreadableFileInTheWay_ || !save();
}

void Record::clear()
{
    unsaved_ |= !values_.isEmpty();
    values_ = {};
    flush();
}

std::optional<QJsonObject> Record::stored(const QDir& folder, const QString& name)
{
    const auto content = readRecordFile(pathOf(folder, name));
    if (!content)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool Record::setAside() const
{
    if (!QFile::exists(path_))
        return true;
    for (int attempt = 1;; ++attempt) {
        const QString aside = path_ + ".unreadable-" + QString::number(attempt);
        if (!QFile::exists(aside))
            return QDir().rename(path_, aside);
    }
}

bool Record::save() const
{
    const QString target = finalPathOf(path_);
    const QString folder = QFileInfo(target).path();
    const QString copy = unfinishedCopyOf(target);
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray json = QJsonDocument(values_).toJson();
    Descriptor file(copy, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, ownerOnly);
    // The mode that a file is made with loses what the umask takes, and an old copy keeps its own.
    const bool written = file.isOpen() && fchmod(file.number(), ownerOnly) == 0 &&
                         writeAll(file.number(), json) && sync_(file.number()) && file.close();
    if (!written ||
        ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(copy);
        return false;
    }
    // The new name is only sure to outlive a power cut once its folder is synced too.
    const Descriptor names(folder, O_RDONLY | O_DIRECTORY);
    return names.isOpen() && sync_(names.number());
}

} // namespace kavanti
