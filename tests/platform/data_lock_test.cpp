#include "platform/data_lock.h"
#include "platform/record.h"
#include "support/faults.h"
#include "support/qt.h"

#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>

namespace kavanti {
namespace {

using Outcome = DataLock::Outcome;

class DataLocks : public testing::Test {
protected:
    QTemporaryDir temporary;
    QDir folder{temporary.filePath("not/made/yet")};
};

/// The kind of file at `path`, without following a link, or 0 where there is none.
mode_t kindAt(const QString& path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

TEST_F(DataLocks, KeepAFolderToOneCopyAtATimeWhateverStandsInIt)
{
    // What an older copy, a parent or a hostile disk may have left where a lock file once was.
    const QString lockFile = ".kavanti-lock";
    const std::vector<std::pair<const char*, std::function<void(const QDir&)>>> strangers{
        {"nothing", [](const QDir&) {}},
        {"an old lock file", [&](const QDir& in) { writeFile(in.filePath(lockFile), ""); }},
        {"a pipe",
         [&](const QDir& in) {
             mkfifo(QFile::encodeName(in.filePath(lockFile)).constData(), 0600);
         }},
        {"a folder", [&](const QDir& in) { in.mkpath(lockFile); }},
        {"a link to a file",
         [&](const QDir& in) {
             writeFile(in.filePath("elsewhere"), "");
             QFile::link(in.filePath("elsewhere"), in.filePath(lockFile));
         }},
        {"a link to an endless file",
         [&](const QDir& in) { QFile::link("/dev/zero", in.filePath(lockFile)); }},
        {"a dangling link",
         [&](const QDir& in) { QFile::link(in.filePath("gone"), in.filePath(lockFile)); }},
        {"a file that nobody may read",
         [&](const QDir& in) {
             writeFile(in.filePath(lockFile), "");
             QFile::setPermissions(in.filePath(lockFile), {});
             std::ignore =
                 chown(QFile::encodeName(in.filePath(lockFile)).constData(), 65534, 65534);
         }},
    };
    for (const auto& [what, make] : strangers) {
        QDir(folder).removeRecursively();
        folder.mkpath(".");
        make(folder);
        const mode_t kind = kindAt(folder.filePath(lockFile));
        const bool removable = kind == S_IFREG || kind == S_IFLNK;
        {
            const DataLock first(folder);
            EXPECT_EQ(first.outcome(), Outcome::Held) << what;
            EXPECT_EQ(DataLock(folder).outcome(), Outcome::HeldByAnother) << what;
            // A parent tidying the folder takes nothing from the copy that holds it.
            if (removable)
                QFile::remove(folder.filePath(lockFile));
            const DataLock second(folder);
            EXPECT_EQ(second.outcome(), Outcome::HeldByAnother) << what;
            EXPECT_EQ(second.refusal(), "another copy is already using " + folder.path()) << what;
            EXPECT_EQ(DataLock(temporary.filePath("another")).outcome(), Outcome::Held) << what;
        }
        EXPECT_EQ(DataLock(folder).outcome(), Outcome::Held) << what;
        if (!removable) {
            EXPECT_EQ(kindAt(folder.filePath(lockFile)), kind) << what;
        }
    }
}

TEST_F(DataLocks, AreFreeAgainOnceTheCopyThatHeldOneIsKilled)
{
    std::array<int, 2> held{};
    ASSERT_EQ(pipe(held.data()), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const DataLock lock(folder);
        std::ignore = write(held[1], "h", 1);
        for (;;)
            pause();
    }
    char notice = 0;
    ASSERT_EQ(read(held[0], &notice, 1), 1);
    EXPECT_EQ(DataLock(folder).outcome(), Outcome::HeldByAnother);

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(held[0]);
    close(held[1]);
    EXPECT_EQ(DataLock(folder).outcome(), Outcome::Held);
}

TEST_F(DataLocks, StopACopyThatCannotHaveOneUnlessTheSystemKeepsNoLocks)
{
    using Call = Fault::Call;
    struct Case {
        const char* what;
        Fault fault;
        Outcome outcome;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"an interrupted open", {Call::Open, EINTR, 3}, Outcome::Held, ""},
        {"a busy open", {Call::Open, EAGAIN, 3}, Outcome::Held, ""},
        {"an interrupted lock", {Call::Lock, EINTR, 3}, Outcome::Held, ""},
        {"no descriptors left", {Call::Open, EMFILE}, Outcome::Failed, "Too many open files"},
        {"a folder that may not be read",
         {Call::Open, EACCES},
         Outcome::Failed,
         "Permission denied"},
        {"a lock that fails", {Call::Lock, EIO}, Outcome::Failed, "Input/output error"},
        {"a lock that stays interrupted",
         {Call::Lock, EINTR, 1 << 30},
         Outcome::Failed,
         "Interrupted system call"},
        {"a file system without locks", {Call::Lock, ENOLCK}, Outcome::NoLocks, ""},
        {"a file system that can't lock", {Call::Lock, EOPNOTSUPP}, Outcome::NoLocks, ""},
        {"an interrupted making", {Call::MakeFolder, EINTR, 3}, Outcome::Held, ""},
        {"a parent that may not be written",
         {Call::MakeFolder, EACCES},
         Outcome::Failed,
         "Permission denied"},
        {"no inodes left", {Call::MakeFolder, ENOSPC}, Outcome::Failed, "No space left on device"},
    };
    for (const auto& [what, fault, outcome, reason] : cases) {
        // Each is made anew, so that each has its folders to make.
        QDir(temporary.filePath("not")).removeRecursively();
        const DataLock lock(folder, withFault(fault));
        EXPECT_EQ(lock.outcome(), outcome) << what;
        if (outcome == Outcome::Failed) {
            EXPECT_EQ(lock.refusal(),
                      "the data folder " + folder.path() + " can't be kept to this copy: " + reason)
                << what;
        } else {
            EXPECT_EQ(lock.refusal(), std::nullopt) << what;
        }
    }

    writeFile(temporary.filePath("data"), "in the way");
    writeFile(temporary.filePath("file"), "in the way");
    EXPECT_EQ(DataLock(temporary.filePath("file/data")).error(), ENOTDIR);
    const DataLock blocked(temporary.filePath("data"));
    EXPECT_EQ(blocked.outcome(), Outcome::Failed);
    EXPECT_EQ(blocked.error(), ENOTDIR);
}

TEST_F(DataLocks, MakeTheFoldersThatAreMissingForTheirOwnerAloneWhateverTheUmask)
{
    const QString above = temporary.filePath("not");
    QDir().mkpath(above);
    QFile::setPermissions(above, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadOther | QFile::ExeOther);
    const QFileDevice::Permissions before = QFile::permissions(above);
    const mode_t umaskBefore = umask(0);
    {
        const DataLock lock(folder);
        EXPECT_EQ(lock.outcome(), Outcome::Held);
    }
    umask(umaskBefore);
    const QFileDevice::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner |
                                               QFile::ExeOwner | QFile::ReadUser |
                                               QFile::WriteUser | QFile::ExeUser;
    for (const QString& made : {temporary.filePath("not/made"), folder.path()})
        EXPECT_EQ(QFile::permissions(made), ownerOnly) << made.toStdString();
    EXPECT_EQ(QFile::permissions(above), before);
}

TEST_F(DataLocks, KeepWhatTheRecordsWriteInTheFolderTheyLockWhereverItsNameComesToLead)
{
    const QString name = folder.path();
    const QString moved = temporary.filePath("moved");
    const QString sibling = temporary.filePath("sibling");
    const auto rename = [&] { QDir().rename(name, moved); };
    const auto remove = [&] { QDir(name).removeRecursively(); };
    const auto linkToSibling = [&] { QFile::link(sibling, name); };
    struct Case {
        const char* what;
        std::function<void()> change;
        /// Where the points that are earned next are then kept, if anywhere.
        std::optional<QString> keptIn;
    };
    const std::vector<Case> cases{
        {"renamed", rename, moved},
        {"renamed, with a link to a sibling's folder at its name",
         [&] {
             rename();
             linkToSibling();
         },
         moved},
        {"deleted", remove, std::nullopt},
        {"deleted, with a link to a sibling's folder at its name",
         [&] {
             remove();
             linkToSibling();
         },
         std::nullopt},
        {"deleted and made anew",
         [&] {
             remove();
             QDir().mkpath(name);
         },
         std::nullopt},
    };
    for (const auto& [what, change, keptIn] : cases) {
        for (const QString& path : {name, moved, sibling}) {
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
        QDir().mkpath(sibling);
        writeFile(QDir(sibling).filePath("user.json"), R"({"userPoints":"500"})");
        {
            const DataLock lock(folder);
            ASSERT_EQ(lock.outcome(), Outcome::Held) << what;
            Record user(lock.folder(), "user");
            user.write("userPoints", "1800");
            user.flush();
            change();
            user.write("userPoints", "1900");
            user.flush();
            // Nothing of the copy's is made where its folder once was.
            const std::optional<QJsonObject> atTheName = Record::stored(QDir(name), "user");

            // A second copy started at the name now has the folder there to itself.
            const DataLock second(folder);
            EXPECT_EQ(second.outcome(), Outcome::Held) << what;
            std::optional<QString> theirs;
            if (atTheName)
                theirs = atTheName->value("userPoints").toString();
            EXPECT_EQ(Record(second.folder(), "user").read("userPoints"), theirs) << what;
            if (QFileInfo(name).isSymLink()) {
                EXPECT_EQ(atTheName, QJsonObject({{"userPoints", "500"}})) << what;
            } else {
                EXPECT_EQ(atTheName, std::nullopt) << what;
            }
        }
        EXPECT_EQ(Record::stored(QDir(sibling), "user"), QJsonObject({{"userPoints", "500"}}))
            << what;
        if (keptIn) {
            EXPECT_EQ(Record::stored(QDir(*keptIn), "user"), QJsonObject({{"userPoints", "1900"}}))
                << what;
        }
    }
}

} // namespace
} // namespace kavanti
