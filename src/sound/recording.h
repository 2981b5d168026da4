#pragma once

#include "stage/clock.h"

#include <QString>
#include <cstdint>

namespace kavanti {

/// A decoded sound, in mono.
struct Recording {
    std::vector<std::int16_t> samples;
    int rate = 0;

    /// Rounded up, so that the end is never reported early.
    Millis length() const { return Millis((std::ssize(samples) * 1000 + rate - 1) / rate); }
};

/// Gives nothing for a file that is missing, broken or empty.
std::optional<Recording> decode(const QString& path);

} // namespace kavanti
