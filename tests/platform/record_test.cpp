/*
 * Checks how string values kept as JSON in a file survive bad files, failing system calls and
 * sudden death. A typical test lays something in a fresh folder, opens a Record on it, often with
 * replaced system calls, then writes and flushes. It then compares three views: what the live
 * record reads, what the file holds, and which files lie in the folder. The helpers that stand for
 * a full disk and that collect warnings change state of the whole process, so they undo it as
 * their scope ends, and these tests can't share a process with others running at the same time.
 */
#include "platform/record.h"
#include "support/faults.h"
#include "support/qt.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kavanti {
namespace {

/// While it lives no file can grow past a few bytes, even for root.
class FullDisk {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which is what a full disk looks like to the
    // writer.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit drops to 8 bytes. The hard one stays as it was, since a process
        // without privileges couldn't raise it again in the destructor.
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        // The limit goes back before the handler: the other way round, a write in between could
        // still hit the limit with the signal no longer ignored.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit before_{};
};

/// Catches the warnings given while it lives, a line each.
class Warnings {
public:
    // The lines are cleared on construction, not on destruction, so each instance starts from
    // none. Two alive at once would share one list, and the later would empty it for both.
    Warnings() : before_(qInstallMessageHandler(&Warnings::catchLine)) { caught().clear(); }
    ~Warnings() { qInstallMessageHandler(before_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    // Returns a copy, so a list that a test has taken doesn't grow with warnings given afterwards.
    std::vector<std::string> lines() const { return caught(); }

private:
    // Static because Qt takes a plain function as its message handler, which has no object to keep
    // the lines in.
    static std::vector<std::string>& caught()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void catchLine(QtMsgType type, const QMessageLogContext&, const QString& line)
    {
        // Messages of other types are dropped, not passed on to the handler that was there before.
        if (type == QtWarningMsg)
            caught().push_back(line.toStdString());
    }

    QtMessageHandler before_;
};

// Gives each test an empty folder of its own. The members are built in the order they are
// declared, and each initializer uses the one before it, so the order must stay.
class Records : public testing::Test {
protected:
    // Throws where no record is stored, so a test that expects a file fails here rather than
    // comparing with an empty object.
    QJsonObject stored() { return Record::stored(folder, "user").value(); }
    // Hidden brings in names that start with a dot, such as a flush's unfinished copy, and System
    // brings in pipes and dangling links. Without them leftovers would go unnoticed. Folders
    // aren't listed.
    QStringList files() { return folder.entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QString file = folder.filePath("user.json");
};

TEST_F(Records, OutliveTheRunInAFileThatOnlyItsOwnerReads)
{
    const QDir fresh(folder.filePath("not/made/yet"));
    // Holds what JSON must escape (a quote and a line break) and letters of two, three and four
    // bytes in UTF-8, so a slip in escaping or encoding shows.
    const QString name = "Ọlá \"&=\"\n😀";
    Record record(Folder(fresh), "user");
    EXPECT_FALSE(record.read("username"));
    record.write("username", name);
    record.write("empty", "");
    record.flush();

    const Record reopened(Folder(fresh), "user");
    EXPECT_EQ(reopened.read("username"), name);
    EXPECT_TRUE(reopened.has("empty"));
    // Qt reports the rights of the owner and of the current user separately. This process owns the
    // file, so mode 0600 shows as both pairs, and any bit for the group or others would break the
    // equality.
    EXPECT_EQ(QFile::permissions(fresh.filePath("user.json")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(Records, KeepKeysTheyDoNotKnow)
{
    // The value is a list, not a string, so it also shows that a flush carries over values of a
    // type that write() never makes.
    writeFile(file, R"({"later": [1, 2]})");
    Record record(Folder(folder), "user");
    record.write("userPoints", "100");
    record.flush();
    EXPECT_TRUE(stored()["later"].isArray());
    EXPECT_EQ(stored().value("userPoints"), "100");
}

TEST_F(Records, AFailedFlushLeavesTheOldFileAndTheNextStoresEverything)
{
    Record record(Folder(folder), "user");
    record.write("first", "1");
    record.flush();
    {
        // The limit must be lifted before the checks and the second flush. Even the earlier
        // record, {"first":"1"}, takes 13 bytes, so no flush can get under the 8 allowed here.
        const FullDisk full;
        record.write("second", "2");
        record.flush();
    }
    EXPECT_EQ(stored(), QJsonObject({{"first", "1"}}));
    EXPECT_EQ(record.read("second"), "2");

    // Nothing was written since the failed flush, so this stores "second" only if the record still
    // counts itself as unstored.
    record.flush();
    EXPECT_EQ(stored(), QJsonObject({{"first", "1"}, {"second", "2"}}));
    EXPECT_THAT(files(), ElementsAre("user.json"));
}

/// A record of exactly `size` bytes.
QByteArray recordOfSize(qint64 size)
{
    // The text around the value takes 9 bytes: 7 before it, the space included, and 2 after. A
    // size of 20 thus gets 11 letters. Sizes below 9 would make the count negative.
    return R"({"k": ")" + QByteArray(size - 9, 'a') + R"("})";
}

/// The kind of file at `path`, without following a link, or 0 where there is none.
mode_t kindAt(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Opening a pipe for reading normally waits until somebody opens it for writing, and no test does,
// so a record that opened one in the plain way would hang the test.
void makePipe(const QString& path)
{
    mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR);
}

/// What becomes of a record's file once it is opened.
enum class Then {
    Read,
    /// Moved to a name of its own, and the record opens empty.
    SetAside,
    /// Left as it is, not written in this run, and said in one line.
    Kept,
};

// Tells apart three outcomes of opening. Content that can't be a record is moved away and the name
// is used anew; an error of the system says nothing about the content, so the file must be left
// alone even by a later flush or clear().
TEST_F(Records, SetAsideWhatCannotBeARecordAndKeepWhatTheSystemFailedToRead)
{
    using Call = Fault::Call;
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        Fault fault;
        Then then;
    };
    // The content is captured by value, because the returned function runs long after the argument
    // is gone.
    const auto holding = [](const QByteArray& content) {
        return [content](const QString& path) { writeFile(path, content); };
    };
    const auto good = holding(R"({"k": "kept"})");
    // The interrupted and busy cases pass after three failures, while an open interrupted 100
    // times is given up, so retries must have an end. The two size cases stand on either side of
    // the limit: largestFile bytes are read, one more is set aside.
    const std::vector<Case> cases{
        {"a record", good, {}, Then::Read},
        {"a file of the largest size", holding(recordOfSize(Record::largestFile)), {}, Then::Read},
        {"an open interrupted", good, {Call::Open, EINTR, 3}, Then::Read},
        {"a read interrupted", good, {Call::Read, EINTR, 3}, Then::Read},
        {"a busy read", good, {Call::Read, EAGAIN, 3}, Then::Read},
        {"a record cut short", holding(R"({"userPoints": "70)"), {}, Then::SetAside},
        {"an empty file", holding(""), {}, Then::SetAside},
        {"a list", holding("[1]"), {}, Then::SetAside},
        {"garbage", holding("\xff\xfe garbage"), {}, Then::SetAside},
        {"a file one byte too large",
         holding(recordOfSize(Record::largestFile + 1)),
         {},
         Then::SetAside},
        {"a link to an endless file",
         [](const QString& path) { QFile::link("/dev/zero", path); },
         {},
         Then::SetAside},
        {"a link to endless noise",
         [](const QString& path) { QFile::link("/dev/urandom", path); },
         {},
         Then::SetAside},
        {"a pipe that nobody writes into", makePipe, {}, Then::SetAside},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, {}, Then::SetAside},
        {"a read that fails", good, {Call::Read, EIO}, Then::Kept},
        {"no descriptors left", good, {Call::Open, EMFILE}, Then::Kept},
        {"no memory left", good, {Call::Open, ENOMEM}, Then::Kept},
        {"no open files left in the system", good, {Call::Open, ENFILE}, Then::Kept},
        {"an open that stays interrupted", good, {Call::Open, EINTR, 100}, Then::Kept},
    };
    for (const auto& [what, make, fault, then] : cases) {
        make(file);
        // Noted before the record is opened, since opening may move the file away.
        const mode_t kind = kindAt(file);
        // Only a regular file is read here: a pipe or a link to a device has no end.
        const bool regular = kind == S_IFREG;
        const QByteArray before = regular ? readFile(file) : QByteArray();
        // Lives from before the opening, because that is when a file that stays as it is gets its
        // warning.
        const Warnings warnings;
        {
            // The record is gone before the files are checked, so whatever it does at its end is
            // covered too.
            Record record(Folder(folder), "user", withFault(fault));
            // A file that is kept also opens as empty: its "k" is on disk but couldn't be read.
            EXPECT_EQ(record.has("k"), then == Then::Read) << what;
            record.write("key", "value");
            record.flush();
            EXPECT_EQ(record.read("key"), "value") << what;
            // Clearing must not touch a kept file either; the comparison with its earlier bytes
            // below would show it.
            if (then == Then::Kept)
                record.clear();
        }
        const std::vector<std::string> said = warnings.lines();
        switch (then) {
        case Then::Read:
            // Looks for "k" alone, since the new key can't be expected in the file of the largest
            // size: written compact it gains a single byte, far less than another entry needs.
            EXPECT_TRUE(stored().contains("k")) << what;
            EXPECT_THAT(files(), ElementsAre("user.json")) << what;
            EXPECT_THAT(said, testing::IsEmpty()) << what;
            break;
        case Then::SetAside:
            EXPECT_EQ(stored(), QJsonObject({{"key", "value"}})) << what;
            // The same kind means that a link was moved as a link, not replaced by what it points
            // to, and that a pipe or folder was moved whole.
            EXPECT_EQ(kindAt(file + ".unreadable-1"), kind) << what;
            if (regular) {
                EXPECT_EQ(readFile(file + ".unreadable-1"), before) << what;
            }
            break;
        case Then::Kept:
            EXPECT_THAT(said, ElementsAre(testing::HasSubstr("stays as it is"))) << what;
            EXPECT_EQ(readFile(file), before) << what;
            EXPECT_THAT(files(), ElementsAre("user.json")) << what;
            // Opened again without the fault, the file gives its value, so the failure cost
            // nothing beyond that one run.
            EXPECT_EQ(Record(Folder(folder), "user").read("k"), "kept") << what;
            break;
        }
        // Everything goes, also what was set aside; otherwise the next case would find the name
        // ending in 1 taken.
        QDir(folder.path()).removeRecursively();
        folder.mkpath(".");
    }
}

/// A system on which opening a record is refused, and what its folder says of the file.
struct Refusal {
    int error = EACCES;
    enum class Lasts {
        /// One open is refused, as an on-access scanner may refuse one.
        Once,
        /// Every open is refused until the record has been opened, as when the folder has its
        /// search right back a moment later.
        WhileOpening,
    };
    Lasts lasts = Lasts::Once;
    /// What the folder says of the file: none where it can't be searched, and another user for
    /// the owner where it is another's.
    enum class Status { AsItIs, Refused, AnotherOwner };
    Status status = Status::AsItIs;
};

// Builds system calls that refuse as described and otherwise pass on to the real ones. The caller
// sets `opened` to true once the Record is constructed, which ends the refusals that last while
// opening.
SystemCalls refusing(const Refusal& refusal, const std::shared_ptr<bool>& opened)
{
    // Shared, because the function that holds it may be copied, and every copy must count the same
    // refusals.
    const auto refused = std::make_shared<int>(0);
    const SystemCalls system;
    SystemCalls calls;
    // A flush's copy is made, not opened, and is never refused here.
    calls.open = [=](int folder, const char* name, int flags, mode_t mode) {
        // With Once, just the first open meets a count of 0. With WhileOpening the count plays no
        // part, and each try is refused until the caller says that the record is open.
        const bool refuses = refusal.lasts == Refusal::Lasts::Once ? *refused == 0 : !*opened;
        if (refuses && (flags & O_CREAT) == 0) {
            ++*refused;
            errno = refusal.error;
            return -1;
        }
        return system.open(folder, name, flags, mode);
    };
    calls.status = [=](int folder, const char* name, struct stat* status) {
        if (refusal.status == Refusal::Status::Refused && !*opened) {
            errno = EACCES;
            return -1;
        }
        const int result = system.status(folder, name, status);
        // The real status is read first and one field changed, so the file's kind and modes stay
        // true. One more than this user's id is never this user, root included.
        if (refusal.status == Refusal::Status::AnotherOwner)
            status->st_uid = geteuid() + 1;
        return result;
    };
    return calls;
}

// A record is set aside only when three things hold together: it is refused throughout the
// opening, it belongs to another user, and its modes give this user no right to read. Change one,
// as the other cases do, and the file is read or stays.
TEST_F(Records, SetAsideOnlyAnotherUsersRecordThatThisUserMayNotReadAndKeepEveryOtherThatIsRefused)
{
    using Lasts = Refusal::Lasts;
    using Status = Refusal::Status;
    // Each file set aside here is said to be in one line.
    struct Case {
        const char* what;
        /// The modes that the record's file is given.
        QFile::Permissions modes;
        // The default is a single EACCES. It makes the cases about missing rights run alike for
        // root, whom the file's modes alone would not stop.
        Refusal refusal;
        Then then;
    };
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const std::vector<Case> cases{
        {"another user's record that only its owner may read",
         ownerOnly,
         {EACCES, Lasts::WhileOpening, Status::AnotherOwner},
         Then::SetAside},
        {"another user's record that only its owner may open",
         ownerOnly,
         {EPERM, Lasts::WhileOpening, Status::AnotherOwner},
         Then::SetAside},
        // The modes let this user read it, so something else refuses, and that may pass.
        {"another user's record that anybody may read",
         ownerOnly | QFile::ReadGroup | QFile::ReadOther,
         {EACCES, Lasts::WhileOpening, Status::AnotherOwner},
         Then::Kept},
        {"this user's record with no rights at all", {}, {}, Then::Read},
        {"this user's record that its owner may not read",
         QFile::WriteOwner | QFile::ReadGroup,
         {},
         Then::Read},
        {"a refusal that passes", ownerOnly, {EACCES}, Then::Read},
        {"a denial that passes", ownerOnly, {EPERM}, Then::Read},
        {"a folder that can't be searched at the start and can a moment later",
         ownerOnly,
         {EACCES, Lasts::WhileOpening, Status::Refused},
         Then::Kept},
        {"a refusal of this user's record at every try",
         ownerOnly,
         {EACCES, Lasts::WhileOpening},
         Then::Kept},
        {"a denial of this user's record at every try",
         ownerOnly,
         {EPERM, Lasts::WhileOpening},
         Then::Kept},
    };
    const QByteArray good = R"({"userPoints": "1200"})";
    for (const auto& [what, modes, refusal, then] : cases) {
        writeFile(file, good);
        QFile::setPermissions(file, modes);
        // New for each case, since it must be false while that case's record is constructed.
        const auto opened = std::make_shared<bool>(false);
        const Warnings warnings;
        {
            // The refusal ends right after this constructor, so the flush below meets a system
            // that works again. A kept record must still not be written then, as its values were
            // never read.
            Record record(Folder(folder), "user", refusing(refusal, opened));
            *opened = true;
            EXPECT_EQ(record.read("userPoints"),
                      then == Then::Read ? std::optional<QString>("1200") : std::nullopt)
                << what;
            if (then == Then::Read) {
                // Checked before the flush, whose new file would have these rights anyway, so it
                // is the opening that must have given the owner both rights. One case starts with
                // no rights at all.
                EXPECT_TRUE(QFile::permissions(file).testFlags(ownerOnly)) << what;
            }
            record.write("userPoints", "1700");
            record.flush();
        }
        const std::vector<std::string> said = warnings.lines();
        switch (then) {
        case Then::Read:
            EXPECT_THAT(said, testing::IsEmpty()) << what;
            EXPECT_EQ(stored(), QJsonObject({{"userPoints", "1700"}})) << what;
            EXPECT_THAT(files(), ElementsAre("user.json")) << what;
            break;
        case Then::SetAside:
            // One line must both give the system's reason and name the new file, so that its owner
            // can find the old values.
            EXPECT_THAT(said, ElementsAre(testing::AllOf(
                                  testing::HasSubstr(strerror(refusal.error)),
                                  testing::HasSubstr("set aside as user.json.unreadable-1"))))
                << what;
            EXPECT_EQ(stored(), QJsonObject({{"userPoints", "1700"}})) << what;
            EXPECT_EQ(readFile(file + ".unreadable-1"), good) << what;
            EXPECT_THAT(files(),
                        testing::UnorderedElementsAre("user.json", "user.json.unreadable-1"))
                << what;
            break;
        case Then::Kept:
            EXPECT_THAT(said,
                        ElementsAre(testing::AllOf(testing::HasSubstr(strerror(refusal.error)),
                                                   testing::HasSubstr("stays as it is"))))
                << what;
            EXPECT_EQ(readFile(file), good) << what;
            EXPECT_THAT(files(), ElementsAre("user.json")) << what;
            EXPECT_EQ(Record(Folder(folder), "user").read("userPoints"), "1200") << what;
            break;
        }
        QDir(folder.path()).removeRecursively();
        folder.mkpath(".");
    }
}

// Here setting aside is called for but can't be done. The record must then leave the file, say so
// once and go on in memory, rather than write over content it couldn't move.
TEST_F(Records, GoOnWithOneLineWhereEveryNameToSetAFileAsideIsSaidToBeTaken)
{
    const QByteArray notARecord = "[1]";
    // Renames are refused over a billion times, in effect without end, so trying one numbered name
    // after another has to stop by itself.
    const std::vector<std::pair<const char*, SystemCalls>> cases{
        {"a file that holds no record", withFault({Fault::Call::Rename, EEXIST, 1 << 30})},
        {"another user's record",
         [] {
             SystemCalls calls = withFault({Fault::Call::Rename, EEXIST, 1 << 30});
             // Nobody sets this to true, so opening an existing file is refused for the whole life
             // of the record, not just at the start.
             const auto opened = std::make_shared<bool>(false);
             const SystemCalls refused = refusing(
                 {EACCES, Refusal::Lasts::WhileOpening, Refusal::Status::AnotherOwner}, opened);
             calls.open = refused.open;
             calls.status = refused.status;
             return calls;
         }()},
    };
    for (const auto& [what, calls] : cases) {
        writeFile(file, notARecord);
        // The modes matter to the second case: if others could read the file, the refusal would
        // count as one that may pass, and setting aside would not be tried.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const Warnings warnings;
        {
            Record record(Folder(folder), "user", calls);
            EXPECT_FALSE(record.has("k")) << what;
            record.write("userPoints", "1700");
            record.flush();
            // The value is still served from memory for the rest of the run, though it never
            // reaches the file.
            EXPECT_EQ(record.read("userPoints"), "1700") << what;
        }
        EXPECT_THAT(warnings.lines(), ElementsAre(testing::AllOf(
                                          testing::HasSubstr("can't be set aside (File exists)"),
                                          testing::HasSubstr("nothing is stored"))))
            << what;
        EXPECT_EQ(readFile(file), notARecord) << what;
        EXPECT_THAT(files(), ElementsAre("user.json")) << what;
    }
}

TEST_F(Records, LeaveTheFilesOfOthersThatLieBesideThem)
{
    const QStringList others{"user.json.backup", "user.json.old001", "user.json.SAVED1",
                             "user.json.x7Qa9Z", ".user.json.swp"};
    // Each file holds its own name, so a file that was emptied, rewritten or swapped with another
    // shows in the last loop.
    for (const QString& name : others)
        writeFile(folder.filePath(name), name.toUtf8());
    // What a flush that was cut short left behind.
    writeFile(folder.filePath(".user.json.kavanti-unfinished"), R"({"userPoints": "7)");

    Record record(Folder(folder), "user");
    record.write("userPoints", "100");
    record.flush();
    // The unfinished copy is missing from the expected names: that one belongs to the record and
    // must be gone, while names that merely resemble the record's stay.
    EXPECT_THAT(files(), testing::UnorderedElementsAreArray(others + QStringList{"user.json"}));
    for (const QString& name : others)
        EXPECT_EQ(readFile(folder.filePath(name)), name.toUtf8());
}

TEST_F(Records, StoreTheirValuesWhateverStandsWhereAFlushWritesItsCopy)
{
    const QString copy = folder.filePath(".user.json.kavanti-unfinished");
    const QTemporaryDir others;
    // Lies outside the record's folder, so it can change only if a flush writes through the link.
    const QString theirs = QDir(others.path()).filePath("theirs");
    struct Case {
        const char* what;
        std::function<void()> make;
        /// Whether it is moved aside rather than removed.
        bool setAside;
    };
    const std::vector<Case> cases{
        {"what a flush cut short left", [&] { writeFile(copy, R"({"userPoints": "7)"); }, false},
        {"a link to a file of others", [&] { QFile::link(theirs, copy); }, false},
        {"a link to an endless file", [&] { QFile::link("/dev/zero", copy); }, false},
        {"a dangling link", [&] { QFile::link(folder.filePath("gone"), copy); }, false},
        {"a folder",
         [&] {
             folder.mkpath(copy);
             writeFile(QDir(copy).filePath("inside"), "inside");
         },
         true},
        {"a pipe", [&] { makePipe(copy); }, true},
    };
    // Made before the start, the obstacle can be dealt with on opening. Made while running, it is
    // there for the flush alone to deal with.
    enum class Made { BeforeTheStart, WhileRunning };
    for (const auto& [what, make, setAside] : cases) {
        for (const Made made : {Made::BeforeTheStart, Made::WhileRunning}) {
            writeFile(theirs, "theirs");
            writeFile(file, R"({"userPoints": "1200"})");
            // Optional, so that the record can be constructed on either side of make().
            std::optional<Record> record;
            if (made == Made::WhileRunning)
                record.emplace(Folder(folder), "user");
            make();
            const mode_t kind = kindAt(copy);
            if (!record)
                record.emplace(Folder(folder), "user");
            record->write("userPoints", "1700");
            record->flush();

            const auto when = made == Made::BeforeTheStart ? "before the start" : "while running";
            EXPECT_EQ(Record(Folder(folder), "user").read("userPoints"), "1700")
                << what << ", " << when;
            EXPECT_EQ(readFile(theirs), "theirs") << what << ", " << when;
            EXPECT_EQ(kindAt(copy), 0U) << what << ", " << when;
            // What was set aside keeps its kind. Where the obstacle should be removed instead, 0
            // asks that nothing lies at the new name.
            EXPECT_EQ(kindAt(copy + ".unreadable-1"), setAside ? kind : 0U) << what << ", " << when;
            // A folder may hold somebody's files, so its content must have moved along with it.
            if (kind == S_IFDIR) {
                EXPECT_EQ(readFile(copy + ".unreadable-1/inside"), "inside") << when;
            }
            QDir(folder.path()).removeRecursively();
            folder.mkpath(".");
        }
    }
}

// Two files that can be read but are easily spoiled by writing: one already at the size limit, and
// one nested 700 lists deep.
TEST_F(Records, WriteOnlyWhatTheyCanReadBack)
{
    // Written compact, a record of the largest size has no room for more.
    const QByteArray largest = R"({"k":")" + QByteArray(Record::largestFile - 8, 'a') + R"("})";
    const QByteArray nested = R"({"k":)" + QByteArray(700, '[') + QByteArray(700, ']') + "}";
    for (const QByteArray& content : {largest, nested}) {
        writeFile(file, content);
        const QJsonValue kept = stored()["k"];
        Record record(Folder(folder), "user");
        record.write("userPoints", "1700");
        record.flush();

        const Record reopened(Folder(folder), "user");
        EXPECT_EQ(reopened.has("k"), true);
        EXPECT_EQ(stored()["k"], kept);
        if (content == largest) {
            // With another entry the file would pass the size limit and be set aside at the next
            // start, losing "k" too. Leaving the old file is the smaller loss.
            EXPECT_EQ(readFile(file), content);
            EXPECT_FALSE(reopened.has("userPoints"));
        } else {
            EXPECT_EQ(reopened.read("userPoints"), "1700");
            // The new entry, ,"userPoints":"1700", takes 20 bytes, so 1406 become 1426, under the
            // bound of 1438. Indenting 700 levels would go far past it and could push a record
            // over the size limit.
            EXPECT_LT(QFileInfo(file).size(), content.size() + 32);
        }
        EXPECT_EQ(record.read("userPoints"), "1700");
        EXPECT_THAT(files(), ElementsAre("user.json"));
    }
}

enum class Synced { File, Folder };

// The replaced sync is given a bare descriptor, so fstat has to tell whether it belongs to the
// copy or to the folder.
Synced kindOf(int descriptor)
{
    struct stat status {};
    fstat(descriptor, &status);
    return S_ISDIR(status.st_mode) ? Synced::Folder : Synced::File;
}

// The order is what makes a flush survive a power cut. The content must be on disk before the
// record's name points to it, and the folder is synced after the rename, since the rename itself
// may otherwise be lost.
TEST_F(Records, SyncTheNewFileAndThenTheFolderThatNamesIt)
{
    std::vector<std::pair<Synced, QJsonObject>> syncs;
    Record record(Folder(folder), "user", {.sync = [&](int descriptor) {
                      // Notes what the record's name holds at the moment of each sync: nothing at
                      // the first, as the copy isn't renamed yet, and the new content at the
                      // second.
                      syncs.emplace_back(kindOf(descriptor),
                                         Record::stored(folder, "user").value_or(QJsonObject()));
                      return 0;
                  }});
    record.write("first", "1");
    record.flush();
    const QJsonObject written{{"first", "1"}};
    EXPECT_THAT(syncs, ElementsAre(testing::Pair(Synced::File, QJsonObject()),
                                   testing::Pair(Synced::Folder, written)));
}

TEST_F(Records, AFailedSyncIsAFailedFlushAndTheNextStoresEverything)
{
    for (const Synced failing : {Synced::File, Synced::Folder}) {
        std::optional<Synced> broken;
        std::vector<Synced> syncs;
        Record record(Folder(folder), "user", {.sync = [&](int descriptor) {
                          syncs.push_back(kindOf(descriptor));
                          // While `broken` is empty no kind equals it, so every sync succeeds.
                          // Once set, just the syncs of that kind fail.
                          if (kindOf(descriptor) != broken)
                              return 0;
                          errno = EIO;
                          return -1;
                      }});
        record.write("points", "10");
        record.flush();
        broken = failing;
        record.write("points", "20");
        record.flush();
        // Not checked for the folder, because its sync comes after the rename, when the name
        // already holds the new content.
        if (failing == Synced::File) {
            EXPECT_EQ(stored(), QJsonObject({{"points", "10"}}));
        }
        EXPECT_EQ(record.read("points"), "20");

        broken.reset();
        syncs.clear();
        record.flush();
        // No value was written since the failure, yet both syncs run again: the flush starts over
        // with a new copy instead of syncing the folder alone.
        EXPECT_THAT(syncs, ElementsAre(Synced::File, Synced::Folder));
        EXPECT_EQ(stored(), QJsonObject({{"points", "20"}}));
        EXPECT_THAT(files(), ElementsAre("user.json"));
        QFile::remove(file);
    }
}

TEST_F(Records, StoreAnywayWhatAStepThatKeepsNothingSafeRefusesAndTryAgainWhatIsInterrupted)
{
    using Call = Fault::Call;
    // Hides the enumeration of the same name above, for this test only.
    enum class Then {
        Stored,
        /// The flush fails, leaves nothing beside the record, and the next one stores it.
        StoredByTheNextFlush,
    };
    struct Case {
        const char* what;
        // After the error come how many calls fail and how many pass before that. The folder's
        // sync is the second of a flush, so {Call::Sync, EIO, 1, 1} lets the copy's sync pass and
        // fails the folder's.
        Fault fault;
        Then then;
    };
    // The first open of all is the record's, as it is read.
    const std::vector<Case> cases{
        {"a file system that refuses modes", {Call::SetMode, EPERM}, Then::Stored},
        {"a file system without modes", {Call::SetMode, ENOSYS}, Then::Stored},
        {"an interrupted change of mode", {Call::SetMode, EINTR, 3}, Then::Stored},
        {"an interrupted open of the copy", {Call::Open, EINTR, 3, 1}, Then::Stored},
        {"an interrupted write", {Call::Write, EINTR, 3}, Then::Stored},
        {"an interrupted sync of the copy", {Call::Sync, EINTR, 3}, Then::Stored},
        {"an interrupted rename", {Call::Rename, EINTR, 3}, Then::Stored},
        {"an interrupted sync of the folder", {Call::Sync, EINTR, 1, 1}, Then::Stored},
        {"a file system without sync", {Call::Sync, EINVAL, 2}, Then::Stored},
        {"a file system that offers no sync", {Call::Sync, EOPNOTSUPP, 2}, Then::Stored},
        {"a copy that can't be made", {Call::Open, EACCES, 1, 1}, Then::StoredByTheNextFlush},
        {"a write that fails", {Call::Write, EIO}, Then::StoredByTheNextFlush},
        {"a full disk", {Call::Write, ENOSPC}, Then::StoredByTheNextFlush},
        {"a sync of the copy that fails", {Call::Sync, EIO}, Then::StoredByTheNextFlush},
        {"a rename that fails", {Call::Rename, EIO}, Then::StoredByTheNextFlush},
        {"a sync of the folder that fails", {Call::Sync, EIO, 1, 1}, Then::StoredByTheNextFlush},
    };
    for (const auto& [what, fault, then] : cases) {
        writeFile(file, R"({"points":"10"})");
        Record record(Folder(folder), "user", withFault(fault));
        record.write("points", "20");
        record.flush();
        EXPECT_THAT(files(), ElementsAre("user.json")) << what;
        if (then == Then::Stored) {
            EXPECT_EQ(stored(), QJsonObject({{"points", "20"}})) << what;
            // Holds also where changing the mode is refused, so the copy must get narrow rights as
            // it is created, not only afterwards.
            EXPECT_EQ(QFile::permissions(file),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
                << what;
            // It counted as done, so the next flush has nothing left to store.
            writeFile(file, R"({"points":"10"})");
            record.flush();
            EXPECT_EQ(stored(), QJsonObject({{"points", "10"}})) << what;
            continue;
        }
        // The old content is put back by hand, so the next check passes only if the flush really
        // writes the file again.
        EXPECT_EQ(record.read("points"), "20") << what;
        // A name that was given but not synced may yet be lost, so it is all written again.
        writeFile(file, R"({"points":"10"})");
        record.flush();
        EXPECT_EQ(stored(), QJsonObject({{"points", "20"}})) << what;
        EXPECT_THAT(files(), ElementsAre("user.json")) << what;
    }
}

/// Each way in which the file can't be replaced, made and then undone.
struct Obstacle {
    const char* what;
    std::function<void(const QDir&)> raise;
    std::function<void(const QDir&)> remove;
};

// Unlike the tests with replaced calls, this one has the real file system refuse, and clears the
// way before the next flush.
TEST_F(Records, AFileThatCannotBeReplacedKeepsItsOldContentAndTheValuesWaitForTheNextFlush)
{
    std::vector<Obstacle> obstacles{
        {"a folder where the file would go",
         [](const QDir& folder) {
             // The old file goes first, as no folder can be made while a file has its name.
             QFile::remove(folder.filePath("user.json"));
             folder.mkpath("user.json/inside");
         },
         [](const QDir& folder) { QDir(folder.filePath("user.json")).removeRecursively(); }},
    };
    // Root may write into any folder, so only others can be stopped by a read-only one.
    if (geteuid() != 0) {
        obstacles.push_back(
            {"a read-only folder",
             [](const QDir& folder) {
                 // The folder can still be listed and searched, but no entry in it can be made,
                 // renamed or removed, which is what replacing a file takes.
                 QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
             },
             [](const QDir& folder) {
                 QFile::setPermissions(folder.path(),
                                       QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             }});
    }
    // A folder below the test's own, so that an obstacle can change its rights or content and
    // leave the rest alone.
    QDir place(folder.filePath("data"));
    for (const auto& [what, raise, remove] : obstacles) {
        place.mkpath(".");
        Record record(Folder(place), "user");
        record.write("points", "10");
        record.flush();
        record.write("points", "20");
        raise(place);
        record.flush();
        // Must come before the file is read and before the folder is removed, as both could fail
        // with the obstacle in place.
        remove(place);
        // Where the obstacle took the old file's place, there is no old file left to compare.
        if (const auto before = Record::stored(place, "user")) {
            EXPECT_EQ(*before, QJsonObject({{"points", "10"}})) << what;
        }
        EXPECT_EQ(record.read("points"), "20") << what;

        place.mkpath(".");
        record.flush();
        EXPECT_EQ(Record::stored(place, "user"), QJsonObject({{"points", "20"}})) << what;
        place.removeRecursively();
    }
}

/// A version of the record that can be told whole from any mix of two: each of its values is long
/// and says which version it is.
QJsonObject version(int number)
{
    // Version 12 repeats "12" 40,000 times under each of two keys, 80,000 characters apiece. The
    // length gives a kill time to land in the middle of a write.
    const QString mark = QString::number(number);
    return {{"version", mark}, {"first", mark.repeated(40'000)}, {"last", mark.repeated(40'000)}};
}

TEST_F(Records, AProcessKilledWhileFlushingLeavesTheLastVersionOrTheOneBefore)
{
    // Carried from round to round: each child goes on counting from it, so a later round that
    // finds a lower number has lost a version.
    int lastSeen = 0;
    for (int round = 1; round <= 12; ++round) {
        std::array<int, 2> flushes{};
        ASSERT_EQ(pipe(flushes.data()), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        // The child never leaves this block. It flushes version after version until it is killed,
        // so it can't run on into the checks or the tests that follow.
        if (child == 0) {
            Record record(Folder(folder), "user");
            for (int number = lastSeen + 1;; ++number) {
                const QJsonObject values = version(number);
                for (auto value = values.begin(); value != values.end(); ++value)
                    record.write(value.key(), value->toString());
                // Sent before the flush, so the third notice proves that two flushes have ended.
                // In the first round versions 1 and 2 are then stored, hence the lower bound of 2
                // below.
                std::ignore = write(flushes[1], "f", 1);
                record.flush();
            }
        }
        // With its own writing end closed, this process reads an end of file if the child dies
        // early, and the check below fails instead of waiting forever.
        close(flushes[1]);
        // The kill comes as a flush begins, and later into it each round, while this process
        // makes a version as long as the child's.
        char notice = 0;
        for (int seen = 0; seen < 3; ++seen)
            ASSERT_EQ(read(flushes[0], &notice, 1), 1);
        // The delay is one, two, three and then no versions, three times over in the twelve
        // rounds, so kills fall at different points.
        for (int work = 0; work < round % 4; ++work)
            std::ignore = QJsonDocument(version(round)).toJson();
        kill(child, SIGKILL);
        close(flushes[0]);
        int status = 0;
        // Waits until the child is really gone; before that it could still be changing the files
        // that are read next.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Record reopened(Folder(folder), "user");
        const int number = reopened.read("version").value_or("0").toInt();
        EXPECT_GE(number, std::max(lastSeen, 2)) << "round " << round;
        // The number comes from one key and the comparison covers all three, so a cut or mixed
        // file can't pass.
        EXPECT_EQ(Record::stored(folder, "user"), version(number)) << "round " << round;
        lastSeen = number;
    }
    // This process only opens the record and never flushes it, so a copy left by the last kill
    // must have been cleared on opening.
    EXPECT_THAT(files(), ElementsAre("user.json"));
}

} // namespace
} // namespace kavanti
