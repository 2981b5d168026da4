#pragma once

#include "sound/decoder.h"

namespace kavanti {

/// A decoded sound, in mono.
struct Recording {
    std::vector<std::int16_t> samples;
    int rate = 0;

    Millis length() const { return lengthOf(std::ssize(samples), rate); }
};

/// Decodes a whole file; gives nothing for one that is missing, broken or empty.
std::optional<Recording> decode(const QString& path);

} // namespace kavanti
