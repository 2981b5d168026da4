#include "platform/data_lock.h"

#include <cerrno>
#include <sys/file.h>

namespace kavanti {
namespace {

QString lockFileOf(const QDir& folder)
{
    QDir().mkpath(folder.path());
    return folder.absoluteFilePath(".kavanti-lock");
}

DataLock::Outcome lock(const Descriptor& file)
{
    if (!file.isOpen())
        return DataLock::Outcome::Unavailable;
    int result = 0;
    do
        result = flock(file.number(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return DataLock::Outcome::Held;
    return errno == EWOULDBLOCK ? DataLock::Outcome::HeldByAnother : DataLock::Outcome::Unavailable;
}

} // namespace

// The lock is on the open file, not the file's being there: nothing is left behind to clear when
// a copy is killed. Reading is enough to lock, so a lock file that can't be written still serves.
DataLock::DataLock(const QDir& folder)
    : file_(lockFileOf(folder), O_RDONLY | O_CREAT | O_NOFOLLOW, S_IRUSR | S_IWUSR),
      outcome_(lock(file_))
{
}

} // namespace kavanti
