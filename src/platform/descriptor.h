#pragma once

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kavanti {

/// The calls through which the records and the lock of a data folder reach the disk. Each answers
/// as the system's own does, with -1 and `errno` for a failure, so that a test can stand in for
/// a disk that fails, a file system that refuses a step, or a system that is busy.
struct SystemCalls {
    /// Opens `name` within the open folder `folder` (or `AT_FDCWD`), as `openat` does.
    std::function<int(int folder, const char* name, int flags, mode_t mode)> open =
        [](int folder, const char* name, int flags, mode_t mode) {
            return ::openat(folder, name, flags, mode);
        };
    /// What `name` within the open folder `folder` is, past any links, as `fstatat` says.
    std::function<int(int folder, const char* name, struct stat* status)> status =
        [](int folder, const char* name, struct stat* status) {
            return ::fstatat(folder, name, status, 0);
        };
    std::function<int(const char* path, mode_t mode)> makeFolder = ::mkdir;
    std::function<ssize_t(int descriptor, void* buffer, size_t size)> read = ::read;
    std::function<ssize_t(int descriptor, const void* buffer, size_t size)> write = ::write;
    std::function<int(int descriptor, mode_t mode)> setMode = ::fchmod;
    /// Changes the mode of `name` within the open folder `folder`, past any links.
    std::function<int(int folder, const char* name, mode_t mode)> setModeOf =
        [](int folder, const char* name, mode_t mode) { return ::fchmodat(folder, name, mode, 0); };
    std::function<int(int descriptor)> sync = ::fsync;
    /// Renames as `renameat2` does, which with no flags is `renameat`.
    std::function<int(int fromFolder, const char* from, int toFolder, const char* to,
                      unsigned int flags)>
        rename = ::renameat2;
    std::function<int(int descriptor, int operation)> lock = ::flock;
};

/// Whether a call that failed with `error` may well succeed if it is made again at once.
inline bool worthRetrying(int error)
{
    return error == EINTR || error == EAGAIN;
}

/// Whether a call that failed with `error` was only interrupted.
inline bool interrupted(int error)
{
    return error == EINTR;
}

/// Makes `call` until it succeeds or fails for a reason that isn't `worth` another try, by
/// default being interrupted or busy; a system that keeps failing so gets a bounded number of
/// tries. Gives the last answer, with its `errno`.
template <typename Call>
auto retried(Call call, bool (*worth)(int error) = worthRetrying)
{
    constexpr int tries = 100;
    auto result = call();
    for (int tried = 1; result < 0 && worth(errno) && tried < tries; ++tried)
        result = call();
    return result;
}

/// A file that the system has opened, closed when this ends unless `close` closed it first.
class Descriptor {
public:
    /// Opens `name` within the open folder `folder`, or by its path where that is `AT_FDCWD`.
    Descriptor(int folder, const QByteArray& name, int flags, mode_t mode = 0,
               const SystemCalls& calls = {})
        : number_(retried(
              [&] { return calls.open(folder, name.constData(), flags | O_CLOEXEC, mode); })),
          error_(isOpen() ? 0 : errno)
    {
    }
    Descriptor(const QString& path, int flags, mode_t mode = 0, const SystemCalls& calls = {})
        : Descriptor(AT_FDCWD, QFile::encodeName(path), flags, mode, calls)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    /// Why the file could not be opened; 0 when it was.
    int error() const { return error_; }

    /// Whether the system took everything written as delivered. An interrupted close has let go
    /// of the descriptor all the same, so it is never made again, and it loses nothing that was
    /// synced before it.
    bool close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0 || errno == EINTR; }

private:
    int number_;
    int error_;
};

} // namespace kavanti
