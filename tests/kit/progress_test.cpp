/*
 * Checks how awards change the stored points and how the stored character is read, each on a
 * record in its own temporary folder.
 */
#include "kit/progress.h"
#include "support/qt.h"

#include <QTemporaryDir>

namespace kavanti {
namespace {

TEST(Progress, AnAwardAddsToTheStoredTotalWhichCountsAsZeroIfNoNumber)
{
    const std::vector<std::pair<QString, QString>> cases{
        {"700", "1000"},
        {"", "300"},
        {"lots", "300"},
        {"nan", "300"},
        {"9999999900", "10000000200"},
    };
    // A stored 700 becomes 1000, while nan counts as 0 and gives 300. The last case passes the
    // 32-bit range and must still be written out in full digits.
    for (const auto& [before, after] : cases) {
        const QTemporaryDir folder;
        Record user(Folder(folder.path()), "user");
        user.write("userPoints", before);
        Progress progress(user);
        progress.loadPoints();

        progress.award(300);

        EXPECT_EQ(progress.txtPoints(), after);
        // A second Record on the same folder shows that the total was stored, not just kept in
        // memory.
        EXPECT_EQ(Record(Folder(folder.path()), "user").read("userPoints"), after);
    }
}

TEST(Progress, TheCharacterIsDadUnlessAnotherIsStored)
{
    const QTemporaryDir folder;
    Record user(Folder(folder.path()), "user");
    // Made before the writes below, so character() has to follow later changes to the record.
    const Progress progress(user);
    EXPECT_EQ(progress.character(), Character::Dad);
    user.write("charType", "girl");
    EXPECT_EQ(progress.character(), Character::Girl);
    user.write("charType", "robot");
    EXPECT_EQ(progress.character(), Character::Dad);
}

} // namespace
} // namespace kavanti
