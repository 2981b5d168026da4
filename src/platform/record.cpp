#include "platform/record.h"

#include <QDebug>
#include <QJsonDocument>
#include <array>
#include <cstdio>
#include <cstring>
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

/// What stands at a record's name.
struct Content {
    enum class Kind {
        /// Bytes that may be a record.
        Bytes,
        /// Nothing: the record doesn't exist yet.
        Nothing,
        /// Something that can't be a record, such as a pipe or a file too large for one.
        NotARecord,
        /// What the system failed to read, for the reason that `error` gives; it may well be a
        /// good record.
        Unread,
    };
    Kind kind;
    QByteArray bytes;
    int error = 0;
};

Content failure(int error)
{
    return {Content::Kind::Unread, {}, error};
}

Content openingFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {Content::Kind::Nothing, {}};
    // A loop of links, a socket, a device with nothing behind it.
    case ELOOP:
    case ENXIO:
    case ENODEV:
        return {Content::Kind::NotARecord, {}};
    default:
        return failure(error);
    }
}

/// The content of a regular file that holds at most `Record::largestFile` bytes.
Content readRecordFile(const QString& path, const SystemCalls& calls)
{
    // A pipe opened for reading would wait for a writer, so nothing waits here; and the kind of
    // file is asked of what was opened, as the name may have changed hands in between.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, calls);
    if (!file.isOpen())
        return openingFailure(file.error());
    struct stat status {};
    if (fstat(file.number(), &status) != 0)
        return failure(errno);
    if (!S_ISREG(status.st_mode) || status.st_size > Record::largestFile)
        return {Content::Kind::NotARecord, {}};
    // The file may grow while it is read, so the size it had is no bound.
    QByteArray content;
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got =
            retried([&] { return calls.read(file.number(), buffer.data(), buffer.size()); });
        if (got < 0)
            return failure(errno);
        if (got == 0)
            return {Content::Kind::Bytes, content};
        content.append(buffer.data(), got);
        if (content.size() > Record::largestFile)
            return {Content::Kind::NotARecord, {}};
    }
}

std::optional<QJsonObject> objectIn(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool isThere(const QByteArray& path)
{
    struct stat status {};
    return lstat(path.constData(), &status) == 0 || errno != ENOENT;
}

/// Moves what stands at `path` to the first free name of the form `path.unreadable-N`, without
/// ever taking the place of anything, and tells whether nothing stands at `path` now.
bool setAside(const QString& path)
{
    const QByteArray from = QFile::encodeName(path);
    for (int attempt = 1;; ++attempt) {
        const QByteArray aside = from + ".unreadable-" + QByteArray::number(attempt);
        if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        const int error = errno;
        if (error == ENOENT)
            return !isThere(from);
        // A file system that can't promise to replace nothing is asked first.
        if (error == EINVAL && !isThere(aside))
            return ::rename(from.constData(), aside.constData()) == 0;
        if (error != EEXIST && error != EINVAL)
            return false;
    }
}

/// Frees the name of a flush's copy: a file or a link there is removed, without following it,
/// and anything else is set aside.
bool clearTheWay(const QString& copy)
{
    const QByteArray path = QFile::encodeName(copy);
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        return errno == ENOENT;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        return ::unlink(path.constData()) == 0 || errno == ENOENT;
    return setAside(copy);
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = retried(
            [&] { return ::write(descriptor, bytes.constData() + done, bytes.size() - done); });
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

Record::Record(const QDir& folder, const QString& name, SystemCalls calls)
    : path_(pathOf(folder, name)), calls_(std::move(calls))
{
    const Content content = readRecordFile(path_, calls_);
    switch (content.kind) {
    case Content::Kind::Unread:
        // A system that fails once may not fail next time, and the file is left for then.
        unread_ = true;
        qWarning().noquote() << QString("kavanti: the record %1 could not be read (%2), so it "
                                        "stays as it is and this run stores none of it")
                                    .arg(name,
                                         QString::fromLocal8Bit(std::strerror(content.error)));
        return;
    case Content::Kind::Bytes:
        if (const auto values = objectIn(content.bytes)) {
            values_ = *values;
            break;
        }
        [[fallthrough]];
    case Content::Kind::NotARecord:
        unreadableFileInTheWay_ = !setAside(path_);
        break;
    case Content::Kind::Nothing:
        break;
    }
    clearTheWay(unfinishedCopyOf(finalPathOf(path_)));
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
    if (!unsaved_ || unread_)
        return;
    if (unreadableFileInTheWay_)
        unreadableFileInTheWay_ = !setAside(path_);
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
    const Content content = readRecordFile(pathOf(folder, name), {});
    return content.kind == Content::Kind::Bytes ? objectIn(content.bytes) : std::nullopt;
}

bool Record::save() const
{
    // Reading takes no more than this, so a larger record would be lost at the next start.
    const QByteArray json = QJsonDocument(values_).toJson(QJsonDocument::Compact);
    if (json.size() > largestFile)
        return false;
    const QString target = finalPathOf(path_);
    const QString folder = QFileInfo(target).path();
    const QString copy = unfinishedCopyOf(target);
    if (!QDir().mkpath(folder) || !clearTheWay(copy))
        return false;
    // Whatever may be swapped in at the copy's name in between, a link, a pipe or a file, this
    // neither follows it nor waits for it: it makes a file of its own or fails.
    Descriptor file(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK, ownerOnly, calls_);
    if (!file.isOpen())
        return false;
    // The mode that a file is made with loses what the umask takes.
    const bool written = fchmod(file.number(), ownerOnly) == 0 && writeAll(file.number(), json) &&
                         calls_.sync(file.number()) && file.close();
    if (!written ||
        ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(QFile::encodeName(copy).constData());
        return false;
    }
    // The new name is only sure to outlive a power cut once its folder is synced too.
    const Descriptor names(folder, O_RDONLY | O_DIRECTORY, 0, calls_);
    return names.isOpen() && calls_.sync(names.number());
}

} // namespace kavanti
