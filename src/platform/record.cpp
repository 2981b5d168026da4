#include "platform/record.h"

#include <QDebug>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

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
        /// A file of another user's that this user's modes don't let it read, now or at any later
        /// start, for the reason that `error` gives.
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
    default:
        return failure(error);
    }
}

bool isOneOfThisUsersGroups(gid_t group)
{
    if (group == getegid())
        return true;
    std::vector<gid_t> groups(std::max(getgroups(0, nullptr), 0));
    groups.resize(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    return std::ranges::find(groups, group) != groups.end();
}

/// Whether the modes of a file with `status` let this user read it: those of its owner, of its
/// group or of the rest, whichever this user is.
bool modesLetThisUserRead(const struct stat& status)
{
    if (status.st_uid == geteuid())
        return (status.st_mode & S_IRUSR) != 0;
    if (isOneOfThisUsersGroups(status.st_gid))
        return (status.st_mode & S_IRGRP) != 0;
    return (status.st_mode & S_IROTH) != 0;
}

/// What a refusal to open a record says of it, by what its folder says of the file.
enum class Refusal {
    /// The file is another user's, and its modes don't let this user read it.
    Others,
    /// The file is this user's, and the owner's rights were given back to it.
    RightsGivenBack,
    /// Anything else, such as a folder that can't be searched, a scanner or a security module:
    /// it may well pass.
    MayPass,
};

Refusal refusalOf(int folder, const QByteArray& name, const SystemCalls& calls)
{
    struct stat status {};
    if (calls.status(folder, name.constData(), &status) != 0)
        return Refusal::MayPass;
    if (status.st_uid != geteuid())
        return modesLetThisUserRead(status) ? Refusal::MayPass : Refusal::Others;
    // Its owner may always give the rights back, as a backup restored without its modes or a
    // chmod may have taken them, and a flush's copy is given them too.
    if ((status.st_mode & S_IRUSR) == 0 &&
        retried([&] {
            return calls.setModeOf(folder, name.constData(),
                                   (status.st_mode & ALLPERMS) | S_IRUSR | S_IWUSR);
        }) == 0)
        return Refusal::RightsGivenBack;
    return Refusal::MayPass;
}

/// The content of an open file, where it is a regular file that holds at most
/// `Record::largestFile` bytes.
Content contentOf(const Descriptor& file, const SystemCalls& calls)
{
    // The kind of file is asked of what was opened, as the name may have changed hands since.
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

/// The content of the file at `name`, which a refusal that may pass is given a moment to let go of.
Content readRecordFile(int folder, const QByteArray& name, const SystemCalls& calls)
{
    // A refusal that may pass gets this many tries, this far apart, before the file is left
    // unread for the run.
    constexpr int tries = 6;
    constexpr std::chrono::milliseconds pause(50);
    for (int tried = 1;; ++tried) {
        // A pipe opened for reading would wait for a writer, so nothing waits here.
        const Descriptor file(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0, calls);
        if (file.isOpen())
            return contentOf(file, calls);
        const int error = file.error();
        if (error != EACCES && error != EPERM)
            return openingFailure(error);
        const Refusal refusal = refusalOf(folder, name, calls);
        if (refusal == Refusal::Others)
            return {Content::Kind::Refused, {}, error};
        if (tried >= tries)
            return failure(error);
        if (refusal == Refusal::MayPass)
            std::this_thread::sleep_for(pause);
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
/// ever taking the place of anything. Gives 0 where nothing stands at `place` now, else why
/// something still does, as `errno` said. `aside` takes the name it was given, if it was moved.
int setAside(const Place& place, const SystemCalls& calls, QByteArray* aside = nullptr)
{
    // Far more names than a folder holds; each name tried is one that stands taken.
    constexpr int mostNames = 1'000'000;
    const int folder = place.folder.descriptor();
    const char* from = place.name.constData();
    for (int attempt = 1; attempt <= mostNames; ++attempt) {
        const QByteArray to = place.name + ".unreadable-" + QByteArray::number(attempt);
        const auto rename = [&](unsigned int flags) {
            return retried(
                [&] { return calls.rename(folder, from, folder, to.constData(), flags); });
        };
        int moved = rename(RENAME_NOREPLACE);
        int error = errno;
        // A file system that can't promise to replace nothing is asked first.
        if (moved != 0 && error == EINVAL && !isThere({place.folder, to})) {
            moved = rename(0);
            error = errno;
        }
        if (moved == 0) {
            if (aside)
                *aside = to;
            return 0;
        }
        if (error == ENOENT)
            return isThere(place) ? ENOENT : 0;
        // A file system that calls a free name taken would call every other name taken too.
        const bool taken = (error == EEXIST || error == EINVAL) && isThere({place.folder, to});
        if (!taken)
            return error;
    }
    return EEXIST;
}

/// Frees the name of a flush's copy: a file or a link there is removed, without following it,
/// and anything else is set aside.
bool clearTheWay(const Place& copy, const SystemCalls& calls)
{
    const int folder = copy.folder.descriptor();
    struct stat status {};
    if (fstatat(folder, copy.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        return retried([&] { return unlinkat(folder, copy.name.constData(), 0); }) == 0 ||
               errno == ENOENT;
    return setAside(copy, calls) == 0;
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
    // A file system that has no sync for this kind of file, or none at all, has nothing more to
    // offer.
    return retried([&] { return calls.sync(descriptor); }) == 0 || errno == EINVAL ||
           errno == EROFS || errno == EOPNOTSUPP;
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
        const int error = setAside(place, calls_, &aside);
        unreadableFileInTheWay_ = error != 0;
        qWarning().noquote()
            << (unreadableFileInTheWay_
                    ? QString("kavanti: the record %1 may not be read (%2), and it can't be set "
                              "aside (%3), so nothing is stored in its place while it stays there")
                          .arg(name, reason(content.error), reason(error))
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
        if (const int error = setAside(place, calls_)) {
            unreadableFileInTheWay_ = true;
            qWarning().noquote() << QString("kavanti: the record %1 holds no record, and it can't "
                                            "be set aside (%2), so nothing is stored in its place "
                                            "while it stays there")
                                        .arg(name, reason(error));
        }
        break;
    case Content::Kind::Nothing:
        break;
    }
    if (const auto target = finalPlaceOf(place))
        clearTheWay({target->folder, unfinishedCopyOf(target->name)}, calls_);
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
        unreadableFileInTheWay_ = setAside({folder_, file_}, calls_) != 0;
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
    if (!clearTheWay(copy, calls_))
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
                                             target->name.constData(), 0);
                    }) != 0) {
        unlinkat(folder, copy.name.constData(), 0);
        return false;
    }
    // The new name is only sure to outlive a power cut once its folder is synced too.
    return synced(folder, calls_);
}

} // namespace kavanti
