#pragma once

#include <QFile>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace kavanti {

/// A file that the system has opened, closed when this ends unless `close` closed it first.
class Descriptor {
public:
    Descriptor(const QString& path, int flags, mode_t mode = 0)
        : number_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode))
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

    /// Whether the system took everything written as delivered.
    bool close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

} // namespace kavanti
