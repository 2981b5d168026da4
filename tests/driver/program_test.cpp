/*
 * Starts the built `kavanti-drive` as a separate process and checks its error output, its exit
 * code and what it leaves in the data folder. These are the things that tests within one process
 * can't show: the lock between two copies, and names handed over as raw bytes. The error output is
 * compared whole, so an extra line from anywhere fails a test.
 */
#include "platform/record.h"
#include "support/qt.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace kavanti {
namespace {

// A limit for a program that hangs; the waits return as soon as it has answered or ended.
constexpr int patienceMs = 60'000;

/// The driver as a program of its own, as scripts run it.
class DriverProgram : public testing::Test {
protected:
    void SetUp() override
    {
        // A runtime folder of its own keeps the system's warnings off its error output.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        for (QProcess* program : {&first, &second}) {
            program->setProgram(QCoreApplication::applicationDirPath() + "/kavanti-drive");
            program->setProcessEnvironment(environment);
        }
    }

    /// Runs `program` with nothing to read, and gives what it said on its error output.
    static QByteArray runToItsEnd(QProcess& program, const QStringList& arguments)
    {
        program.setArguments(arguments);
        program.start();
        // End of input ends the driver's loop, so that a copy that does start also comes to its
        // end.
        program.closeWriteChannel();
        EXPECT_TRUE(program.waitForFinished(patienceMs));
        return program.readAllStandardError();
    }

    // The folders are declared before the processes and so are removed after them.
    QTemporaryDir runtime;
    QTemporaryDir data;
    QProcess first;
    QProcess second;
};

TEST_F(DriverProgram, ASecondCopyOnTheSameDataSaysSoInOneLineAndStoresNothing)
{
    first.setArguments({"--data", data.path()});
    first.start();
    first.write("look\n");
    // A reply proves that the first copy holds the lock, since it takes the lock before it reads a
    // command. Starting the second without this wait would be a race.
    ASSERT_TRUE(first.waitForReadyRead(patienceMs)) << first.readAllStandardError();

    EXPECT_EQ(runToItsEnd(second, {"--data", data.path(), "--set", "userlang.lingo=sp"}),
              "kavanti-drive: another copy is already using " + data.path().toUtf8() + "\n");
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_FALSE(Record::stored(data.path(), "userlang"));

    // With its input closed the first copy ends and gives up the lock, and the same arguments then
    // succeed.
    first.closeWriteChannel();
    ASSERT_TRUE(first.waitForFinished(patienceMs));
    runToItsEnd(second, {"--data", data.path(), "--set", "userlang.lingo=sp"});
    EXPECT_EQ(second.exitCode(), EXIT_SUCCESS);
    EXPECT_EQ(Record::stored(data.path(), "userlang"), QJsonObject({{"lingo", "sp"}}));
}

TEST_F(DriverProgram, AssetsWithNothingButAnEmptyFolderOfTextsStopItInOneLine)
{
    const QTemporaryDir assets;
    QDir(assets.path()).mkpath("texts");
    EXPECT_EQ(runToItsEnd(first, {"--data", data.path(), "--assets", assets.path()}),
              "kavanti-drive: the assets are missing from " + assets.path().toUtf8() + "\n");
    EXPECT_EQ(first.exitCode(), EXIT_FAILURE);
}

TEST_F(DriverProgram, ADataFolderWhoseNameIsNotUtf8StopsItInOneLineAndMakesNoOther)
{
    // The literal is split because "\xe9es" would take the "e" as a further hex digit.
    const QByteArray named = QFile::encodeName(data.path()) + "/donn\xe9"
                                                              "es";
    // Kept before the shell takes its place as the program to run.
    const QString driver = first.program();
    // Only a shell can hand the driver a name that no text gives.
    first.setProgram("/bin/sh");
    // The shell sees the driver as `$0` and the data folder as `$1`. Octal 351 is the byte E9, and
    // `exec` makes the exit code and the error output the driver's own.
    EXPECT_EQ(runToItsEnd(first, {"-c", R"(exec "$0" --data "$1/donn$(printf '\351')es")", driver,
                                  data.path()}),
              "kavanti-drive: the name " + named + " can't be used, as it isn't UTF-8\n");
    EXPECT_EQ(first.exitCode(), EXIT_FAILURE);
    // Still empty: no folder was made under the given name or a mangled one.
    EXPECT_THAT(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                IsEmpty());
}

} // namespace
} // namespace kavanti
