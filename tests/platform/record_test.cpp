#include "platform/record.h"
#include "support/qt.h"

#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace kavanti {
namespace {

/// While it lives no file can grow past a few bytes, even for root.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit before_{};
};

class Records : public testing::Test {
protected:
    QJsonObject stored() { return Record::stored(folder, "user").value(); }

    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    QString file = folder.filePath("user.json");
};

TEST_F(Records, OutliveTheRunInAFileThatOnlyItsOwnerReads)
{
    const QDir fresh(folder.filePath("not/made/yet"));
    const QString name = "Ọlá \"&=\"\n😀";
    Record record(fresh, "user");
    EXPECT_FALSE(record.read("username"));
    record.write("username", name);
    record.write("empty", "");
    record.flush();

    const Record reopened(fresh, "user");
    EXPECT_EQ(reopened.read("username"), name);
    EXPECT_TRUE(reopened.has("empty"));
    EXPECT_EQ(QFile::permissions(fresh.filePath("user.json")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(Records, KeepKeysTheyDoNotKnow)
{
    writeFile(file, R"({"later": [1, 2]})");
    Record record(folder, "user");
    record.write("userPoints", "100");
    record.flush();
    EXPECT_TRUE(stored()["later"].isArray());
    EXPECT_EQ(stored().value("userPoints"), "100");
}

TEST_F(Records, AFailedFlushLeavesTheOldFileAndTheNextStoresEverything)
{
    Record record(folder, "user");
    record.write("first", "1");
    record.flush();
    {
        const FullDisk full;
        record.write("second", "2");
        record.flush();
    }
    EXPECT_EQ(stored(), QJsonObject({{"first", "1"}}));
    EXPECT_EQ(record.read("second"), "2");

    record.flush();
    EXPECT_EQ(stored(), QJsonObject({{"first", "1"}, {"second", "2"}}));
    EXPECT_THAT(folder.entryList(QDir::Files), ElementsAre("user.json"));
}

TEST_F(Records, EveryUnreadableFileIsSetAsideAndTheRecordOpensEmpty)
{
    const QByteArrayList broken{R"({"userPoints": "70)", "", "[1]", "\xff\xfe garbage"};
    for (const QByteArray& content : broken) {
        writeFile(file, content);
        Record record(folder, "user");
        record.write("key", "value");
        record.flush();
        EXPECT_EQ(stored(), QJsonObject({{"key", "value"}}));
    }
    for (int number = 1; const QByteArray& content : broken)
        EXPECT_EQ(readFile(file + ".unreadable-" + QString::number(number++)), content);
}

} // namespace
} // namespace kavanti
