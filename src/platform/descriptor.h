#pragma once

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace kavanti {

/// Makes what was written to an open file or folder, given by its descriptor, last through a power
/// cut, and tells whether it did.
using Sync = std::function<bool(int descriptor)>;

/// The system's own sync.
bool syncToDisk(int descriptor);

/// The calls through which the records and the lock of a data folder reach the disk. Each answers
/// as the system's own does, with -1 and `errno` for a failure, so that a test can stand in for
/// a disk that fails or a system that is busy.
struct SystemCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open =
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    std::function<ssize_t(int descriptor, void* buffer, size_t size)> read = ::read;
    std::function<int(int descriptor, int operation)> lock = ::flock;
    Sync sync = syncToDisk;
};

/// Whether a call that failed with `error` may well succeed if it is made again at once.
inline bool worthRetrying(int error)
{
    return error == EINTR || error == EAGAIN;
}

/// Makes `call` until it succeeds or fails for a reason other than being interrupted or busy; a
/// system that stays busy gets a bounded number of tries. Gives the last answer, with its `errno`.
template <typename Call>
auto retried(Call call)
{
    constexpr int tries = 100;
    auto result = call();
    for (int tried = 1; result < 0 && worthRetrying(errno) && tried < tries; ++tried)
        result = call();
    return result;
}

/// A file that the system has opened, closed when this ends unless `close` closed it first.
class Descriptor {
public:
    Descriptor(const QString& path, int flags, mode_t mode = 0, const SystemCalls& calls = {})
        : number_(retried([&] {
              return calls.open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode);
          })),
          error_(isOpen() ? 0 : errno)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    /// Why the file could not be opened; 0 when it was.
    int error() const { return error_; }

    /// Whether the system took everything written as delivered.
    bool close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
    int error_;
};

} // namespace kavanti
