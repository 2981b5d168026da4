#include "platform/record.h"

#include <QDebug>
#include <QJsonDocument>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

namespace kavanti {
namespace {

constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

/// A name within an open folder.
struct Place {
    Folder folder;
    QByteArray name;
};

/// Where a flush writes: past any links, so that a file linked elsewhere stays where it is. A link
/// is followed from the folder that holds it; one that leads into a folder that can't be opened
/// leads nowhere that can be written.
std::optional<Place> finalPlaceOf(Place place)
{
    constexpr int deepest = 128;
    const Place named = place;
    std::array<char, PATH_MAX> target{};
    for (int depth = 0; depth < deepest; ++depth) {
        const ssize_t length = readlinkat(place.folder.descriptor(), place.name.constData(),
                                          target.data(), target.size());
        // Not a link, or nothing at all: that is where the file goes.
        if (length < 0)
            return place;
        const QByteArray path(target.data(), length);
        const qsizetype slash = path.lastIndexOf('/');
        if (slash == -1) {
            place.name = path;
            continue;
        }
        place = {place.folder.within(path.left(slash + 1)), path.mid(slash + 1)};
        if (!place.folder.isOpen())
            return std::nullopt;
    }
    return named;
}

/// A flush writes the new file beside the old one under this name, which is the app's alone, and
/// only then gives it the old one's name. A flush cut short by a kill leaves it behind.
QByteArray unfinishedCopyOf(const QByteArray& name)
{
    return '.' + name + ".kavanti-unfinished";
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
        /// A file that this user may not open, now or at any later start, for the reason that
        /// `error` gives.
        Refused,
        /// What the system failed to read, for the reason that `error` gives; it may well be a
        /// good record, and the system may read it next time.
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
    // Such as a file left by another user, or by this one as root, that only its owner may read.
    case EACCES:
    case EPERM:
        return {Content::Kind::Refused, {}, error};
    default:
        return failure(error);
    }
}

/// The content of a regular file that holds at most `Record::largestFile` bytes.
Content readRecordFile(int folder, const QByteArray& name, const SystemCalls& calls)
{
    // A pipe opened for reading would wait for a writer, so nothing waits here; and the kind of
    // file is asked of what was opened, as the name may have changed hands in between.
    const Descriptor file(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, calls);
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

std::optional<QJsonObject> storedIn(int folder, const QString& name)
{
    const Content content = readRecordFile(folder, QFile::encodeName(name + ".json"), {});
    return content.kind == Content::Kind::Bytes ? objectIn(content.bytes) : std::nullopt;
}

bool isThere(const Place& place)
{
    struct stat status {};
    return fstatat(place.folder.descriptor(), place.name.constData(), &status,
                   AT_SYMLINK_NOFOLLOW) == 0 ||
           errno != ENOENT;
}

/// Moves what stands at `place` to the first free name of the form `NAME.unreadable-N`, without
/// ever taking the place of anything, and tells whether nothing stands at `place` now. `aside`
/// takes the name it was given, if it was moved.
bool setAside(const Place& place, QByteArray* aside = nullptr)
{
    const int folder = place.folder.descriptor();
    const char* from = place.name.constData();
    for (int attempt = 1;; ++attempt) {
        const QByteArray to = place.name + ".unreadable-" + QByteArray::number(attempt);
        int moved = retried(
            [&] { return renameat2(folder, from, folder, to.constData(), RENAME_NOREPLACE); });
        const int error = errno;
        // A file system that can't promise to replace nothing is asked first.
        if (moved != 0 && error == EINVAL && !isThere({place.folder, to})) {
            moved = renameat(folder, from, folder, to.constData());
            if (moved != 0)
                return false;
        }
        if (moved == 0) {
            if (aside)
                *aside = to;
            return true;
        }
        if (error == ENOENT)
            return !isThere(place);
        if (error != EEXIST && error != EINVAL)
            return false;
    }
}

/// Frees the name of a flush's copy: a file or a link there is removed, without following it,
/// and anything else is set aside.
bool clearTheWay(const Place& copy)
{
    const int folder = copy.folder.descriptor();
    struct stat status {};
    if (fstatat(folder, copy.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        return retried([&] { return unlinkat(folder, copy.name.constData(), 0); }) == 0 ||
               errno == ENOENT;
    return setAside(copy);
}

bool writeAll(int descriptor, const QByteArray& bytes, const SystemCalls& calls)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = retried(
            [&] { return calls.write(descriptor, bytes.constData() + done, bytes.size() - done); });
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

/// Makes what was written to an open file or folder last through a power cut, and tells whether
/// it did.
bool synced(int descriptor, const SystemCalls& calls)
{
    // A file system that has no sync for this kind of file has nothing more to offer.
    return retried([&] { return calls.sync(descriptor); }) == 0 || errno == EINVAL ||
           errno == EROFS;
}

} // namespace

Record::Record(const Folder& folder, const QString& name, SystemCalls calls)
    : folder_(folder), file_(QFile::encodeName(name + ".json")), calls_(std::move(calls))
{
    const Place place{folder_, file_};
    const Content content = readRecordFile(folder_.descriptor(), file_, calls_);
    switch (content.kind) {
    case Content::Kind::Unread:
        // A system that fails once may not fail next time, and the file is left for then.
        unread_ = true;
        qWarning().noquote() << QString("kavanti: the record %1 could not be read (%2), so it "
                                        "stays as it is and this run stores none of it")
                                    .arg(name, reason(content.error));
        return;
    case Content::Kind::Refused: {
        // It will be refused at every start, so it is kept aside, and the record begins anew.
        QByteArray aside;
        unreadableFileInTheWay_ = !setAside(place, &aside);
        qWarning().noquote()
            << (unreadableFileInTheWay_
                    ? QString("kavanti: the record %1 may not be read (%2), and it could not be "
                              "set aside, so it is stored anew once it can be")
                          .arg(name, reason(content.error))
                    : QString("kavanti: the record %1 may not be read (%2), so it is set aside "
                              "as %3 and stored anew")
                          .arg(name, reason(content.error), QFile::decodeName(aside)));
        break;
    }
    case Content::Kind::Bytes:
        if (const auto values = objectIn(content.bytes)) {
            values_ = *values;
            break;
        }
        [[fallthrough]];
    case Content::Kind::NotARecord:
        unreadableFileInTheWay_ = !setAside(place);
        break;
    case Content::Kind::Nothing:
        break;
    }
    if (const auto target = finalPlaceOf(place))
        clearTheWay({target->folder, unfinishedCopyOf(target->name)});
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
        unreadableFileInTheWay_ = !setAside({folder_, file_});
    unsaved_ = unreadableFileInTheWay_ || !save();
}

void Record::clear()
{
    unsaved_ |= !values_.isEmpty();
    values_ = {};
    flush();
}

std::optional<QJsonObject> Record::stored(const Folder& folder, const QString& name)
{
    return storedIn(folder.descriptor(), name);
}

std::optional<QJsonObject> Record::stored(const QDir& folder, const QString& name)
{
    const Descriptor opened(folder.path(), O_RDONLY | O_DIRECTORY);
    return opened.isOpen() ? storedIn(opened.number(), name) : std::nullopt;
}

// A step that the record's safety rests on fails the flush when it fails; one that only adds a
// nicety does not. Each is made again when it is only interrupted or busy.
bool Record::save() const
{
    // Reading takes no more than this, so a larger record would be lost at the next start.
    const QByteArray json = QJsonDocument(values_).toJson(QJsonDocument::Compact);
    if (json.size() > largestFile)
        return false;
    const std::optional<Place> target = finalPlaceOf({folder_, file_});
    if (!target)
        return false;
    const int folder = target->folder.descriptor();
    const Place copy{target->folder, unfinishedCopyOf(target->name)};
    if (!clearTheWay(copy))
        return false;
    // Whatever may be swapped in at the copy's name in between, a link, a pipe or a file, this
    // neither follows it nor waits for it: it makes a file of its own or fails. In a folder that
    // is gone, it fails, and nothing is made anew where it was.
    Descriptor file(folder, copy.name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK,
                    ownerOnly, calls_);
    if (!file.isOpen())
        return false;
    // The mode that a file is made with loses what the umask takes, so the owner's rights are
    // given back. That only ever widens them to the owner, and a file system that keeps no modes,
    // or refuses to change them, stores the record as well without.
    retried([&] { return calls_.setMode(file.number(), ownerOnly); });
    const bool written =
        writeAll(file.number(), json, calls_) && synced(file.number(), calls_) && file.close();
    if (!written || retried([&] {
                        return calls_.rename(folder, copy.name.constData(), folder,
                                             target->name.constData());
                    }) != 0) {
        unlinkat(folder, copy.name.constData(), 0);
        return false;
    }
    // The new name is only sure to outlive a power cut once its folder is synced too.
    return synced(folder, calls_);
}

} // namespace kavanti
