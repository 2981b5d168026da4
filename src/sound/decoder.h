#pragma once

#include "stage/clock.h"

#include <QString>
#include <cstdint>
#include <sndfile.h>
#include <span>

class QFile;

namespace kavanti {

/// How long `samples` last at `rate`, rounded up so that an end is never reported early.
inline Millis lengthOf(std::int64_t samples, int rate)
{
    return Millis((samples * 1000 + rate - 1) / rate);
}

/// A sound file read a piece at a time, in mono, so that a long track is never held whole.
class Decoder {
public:
    /// Gives nothing for a file that is missing or broken, or whose header says it is empty.
    static std::optional<Decoder> open(const QString& path);

    Decoder(Decoder&&) noexcept;
    Decoder& operator=(Decoder&&) noexcept;
    ~Decoder();

    int rate() const { return rate_; }

    /// The number of samples that the file's header gives.
    std::int64_t samples() const { return samples_; }
    Millis length() const { return lengthOf(samples_, rate_); }

    /// Fills `samples` from where reading has got to, and answers how many it filled: fewer than
    /// asked for only at the end of the file.
    std::size_t read(std::span<std::int16_t> samples);

    /// Goes back to the very first sample.
    void rewind();

private:
    Decoder(std::unique_ptr<QFile> file, SNDFILE* decoder, const SF_INFO& info);

    // The decoder reads the file through its address, so the file stays put when this moves.
    std::unique_ptr<QFile> file_;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder_{nullptr, sf_close};
    int channels_ = 1;
    int rate_ = 0;
    std::int64_t samples_ = 0;
    std::vector<float> frames_;
};

} // namespace kavanti
