#pragma once

#include "sound/decoder.h"

#include <AL/al.h>
#include <array>

namespace kavanti {

/// How often a voice sounds its file: a loop plays until it is stopped.
enum class Rounds { Once, Endless };

/// An OpenAL source that plays a file as it is decoded. A few pieces are queued ahead of where it
/// has got to, and each is refilled with what follows once it has been played, so that a long
/// track starts as soon as a click does and never lies in memory whole.
class Voice {
public:
    static constexpr Millis piece = 250ms;
    static constexpr int pieces = 4;

    /// Decodes the first pieces and starts.
    Voice(Decoder decoder, Rounds rounds, double volume);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setVolume(double volume) const;

    /// Refills the pieces played since the last time. A voice that ran dry plays on from there.
    void feed();

    /// Whether the file gave nothing to play.
    bool empty() const { return decoded_ == 0; }

    /// Whether all that is left to play is queued: the file is decoded to the end of its last
    /// round.
    bool decodedToEnd() const { return decodedToEnd_; }

    /// Decoded to the end, and all of it played.
    bool finished() const;

private:
    void queueNextPiece(ALuint buffer);
    bool playing() const;
    ALint queued() const;

    Decoder decoder_;
    Rounds rounds_;
    std::vector<std::int16_t> piece_;
    std::int64_t decoded_ = 0;
    bool decodedToEnd_ = false;
    std::array<ALuint, pieces> buffers_{};
    ALuint source_ = 0;
};

} // namespace kavanti
