#include "sound/recording.h"

namespace kavanti {

std::optional<Recording> decode(const QString& path)
{
    auto decoder = Decoder::open(path);
    if (!decoder)
        return std::nullopt;
    // Read to the end whatever the header says, so that the header can be checked against it.
    constexpr std::size_t samplesPerRead = 16384;
    Recording recording{.samples = {}, .rate = decoder->rate()};
    recording.samples.reserve(decoder->samples());
    std::size_t filled = 0;
    do {
        recording.samples.resize(filled + samplesPerRead);
        filled += decoder->read(std::span(recording.samples).subspan(filled));
    } while (filled == recording.samples.size());
    recording.samples.resize(filled);
    if (recording.samples.empty())
        return std::nullopt;
    return recording;
}

} // namespace kavanti
