#include "platform/data_lock.h"
#include "support/qt.h"

#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>

namespace kavanti {
namespace {

using Outcome = DataLock::Outcome;

class DataLocks : public testing::Test {
protected:
    QTemporaryDir temporary;
    QDir folder{temporary.filePath("not/made/yet")};
};

TEST_F(DataLocks, KeepAFolderToOneCopyAtATime)
{
    {
        const DataLock first(folder);
        EXPECT_EQ(first.outcome(), Outcome::Held);
        EXPECT_EQ(DataLock(folder).outcome(), Outcome::HeldByAnother);
        EXPECT_EQ(DataLock(temporary.filePath("another")).outcome(), Outcome::Held);
    }
    EXPECT_EQ(DataLock(folder).outcome(), Outcome::Held);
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

TEST_F(DataLocks, AreUnavailableWhereTheFolderCannotBeMade)
{
    writeFile(temporary.filePath("data"), "in the way");
    EXPECT_EQ(DataLock(temporary.filePath("data")).outcome(), Outcome::Unavailable);
}

} // namespace
} // namespace kavanti
