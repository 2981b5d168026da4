#include "platform/data_lock.h"

#include <cstring>

namespace kavanti {
namespace {

/// Whether `error` says that the file system has no locks to give, rather than that this one
/// can't be had.
bool noLocksAtAll(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

// The folder itself is locked: unlike a file in it, it can't be swapped for a link, a pipe or a
// file of another user while it holds the records. The lock is on the open folder, so nothing is
// left behind to clear when a copy is killed, and reading is enough to lock.
DataLock::DataLock(const QDir& folder, const SystemCalls& calls)
    : folder_(folder, calls), error_(folder_.error()), outcome_(Outcome::Failed)
{
    if (!folder_.isOpen())
        return;
    // Busy is the answer that another holder gives, so only an interruption is tried again, and
    // one that never ends fails the lock.
    if (retried([&] { return calls.lock(folder_.descriptor(), LOCK_EX | LOCK_NB); }, interrupted) ==
        0) {
        outcome_ = Outcome::Held;
        return;
    }
    error_ = errno;
    if (error_ == EWOULDBLOCK)
        outcome_ = Outcome::HeldByAnother;
    else if (noLocksAtAll(error_))
        outcome_ = Outcome::NoLocks;
}

std::optional<QString> DataLock::refusal() const
{
    switch (outcome_) {
    case Outcome::Held:
    case Outcome::NoLocks:
        return std::nullopt;
    case Outcome::HeldByAnother:
        return "another copy is already using " + folder_.path();
    case Outcome::Failed:
        break;
    }
    return "the data folder " + folder_.path() +
           " can't be kept to this copy: " + QString::fromLocal8Bit(std::strerror(error_));
}

} // namespace kavanti
