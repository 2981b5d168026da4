#pragma once

#include "platform/descriptor.h"

#include <QDir>

namespace kavanti {

/// Keeps a data folder to one copy of the app at a time, so that no copy rewrites a record under
/// another's feet. The system lets go of it when this ends, however the process ends.
class DataLock {
public:
    enum class Outcome {
        Held,
        /// Another copy of the app uses the folder.
        HeldByAnother,
        /// The folder can hold no lock; nor could it hold records, so this stops nobody.
        Unavailable,
    };

    /// Makes the folder if it doesn't exist yet.
    explicit DataLock(const QDir& folder);

    Outcome outcome() const { return outcome_; }

private:
    Descriptor file_;
    Outcome outcome_;
};

} // namespace kavanti
