#pragma once

#include "platform/folder.h"

#include <QDir>
#include <optional>

namespace kavanti {

/// Keeps a data folder to one copy of the app at a time, so that no copy rewrites a record under
/// another's feet. The system lets go of it when this ends, however the process ends.
class DataLock {
public:
    enum class Outcome {
        Held,
        /// Another copy of the app uses the folder.
        HeldByAnother,
        /// The folder's file system keeps no locks at all, so there is nothing to hold.
        NoLocks,
        /// The folder can't be locked, for the reason that `error` gives.
        Failed,
    };

    /// Makes the folder if it doesn't exist yet.
    explicit DataLock(const QDir& folder, const SystemCalls& calls = {});

    /// The folder that is locked, open. The records are read and written through it alone, so
    /// that what the lock keeps to this copy is what it writes, wherever the folder's name comes
    /// to lead.
    const Folder& folder() const { return folder_; }

    Outcome outcome() const { return outcome_; }
    /// Why the lock was not had, as `errno` said; 0 when it was.
    int error() const { return error_; }

    /// Why a copy that didn't get the lock must not go on, in one line; empty where it may.
    std::optional<QString> refusal() const;

private:
    Folder folder_;
    int error_ = 0;
    Outcome outcome_;
};

} // namespace kavanti
