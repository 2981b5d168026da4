/*
 * Checks that a network module is either started or refused with a reason. One test lays unusable
 * files at a path, hands it to startTransfers and looks for the loader's own words in the refusal,
 * then starts the real module. The other passes made-up version data to refusalOf.
 */
#include "platform/desktop/network_module.h"
#include "platform/desktop/network_module/curl_transfers.h"
#include "support/qt.h"

#include <QTemporaryDir>
#include <dlfcn.h>

namespace kavanti {
namespace {

/// The file of the loaded library that holds `symbol`.
QString libraryHolding(const void* symbol)
{
    Dl_info found{};
    EXPECT_NE(dladdr(symbol, &found), 0);
    return QString::fromLocal8Bit(found.dli_fname);
}

TEST(NetworkModule, OneThatCantBeLoadedIsNamedWithWhy)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("kavanti-network.so");
    struct Case {
        const char* what;
        std::function<void()> lay;
        QString why;
    };
    const std::vector<Case> cases{
        {"missing", [] {}, path + ": cannot open shared object file"},
        {"empty", [&] { writeFile(path, ""); }, path + ": file too short"},
        {"another library at its name",
         [&] {
             // A real library opens without trouble, so this case gets as far as the lookup of the
             // module's symbol, while the two before it stop at opening the file.
             QFile::copy(libraryHolding(reinterpret_cast<const void*>(&curl_version_info)), path);
         },
         "undefined symbol: kavantiStartTransfers"},
    };
    for (const auto& [what, lay, why] : cases) {
        // QFile::copy won't write over an existing file, so what the last case left must go first.
        QFile::remove(path);
        lay();
        QString refusal;
        EXPECT_EQ(startTransfers(path, {}, refusal), nullptr) << what;
        EXPECT_THAT(refusal.toStdString(), testing::HasSubstr(why.toStdString())) << what;
    }

    QString refusal;
    EXPECT_NE(startTransfers(networkModulePath(), {}, refusal), nullptr);
    EXPECT_EQ(refusal, "");
}

TEST(NetworkModule, RefusesALibcurlOlderThanItsOptions)
{
    const std::vector<std::pair<const char*, unsigned>> versions{
        {"7.74.0", 0x074a00}, {"7.86.0", 0x075600}, {"7.87.0", 0x075700}, {"8.11.1", 0x080b01}};
    for (const auto& [name, number] : versions) {
        curl_version_info_data version{};
        version.version = name;
        version.version_num = number;
        const auto refused =
            QByteArray("libcurl ") + name + " is older than 7.87.0, which the app needs";
        // The number holds a byte each for major, minor and patch: 7.86.0 is 0x075600, below the
        // limit, and 7.87.0 itself passes.
        EXPECT_EQ(refusalOf(version), number < 0x075700 ? std::optional(refused) : std::nullopt)
            << name;
    }
}

} // namespace
} // namespace kavanti
