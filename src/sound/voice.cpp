#include "sound/voice.h"

namespace kavanti {

Voice::Voice(Decoder decoder, Rounds rounds, double volume)
    : decoder_(std::move(decoder)), rounds_(rounds),
      piece_(static_cast<std::size_t>(decoder_.rate() * piece.count() / 1000))
{
    alGenBuffers(pieces, buffers_.data());
    alGenSources(1, &source_);
    setVolume(volume);
    for (const ALuint buffer : buffers_)
        queueNextPiece(buffer);
    if (queued() > 0)
        alSourcePlay(source_);
}

Voice::~Voice()
{
    alDeleteSources(1, &source_);
    alDeleteBuffers(pieces, buffers_.data());
}

void Voice::setVolume(double volume) const
{
    alSourcef(source_, AL_GAIN, static_cast<float>(volume));
}

void Voice::feed()
{
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    std::array<ALuint, pieces> free{};
    alSourceUnqueueBuffers(source_, played, free.data());
    for (const ALuint buffer : std::span(free).first(static_cast<std::size_t>(played)))
        queueNextPiece(buffer);
    // A source that has run dry has played all its queue, so it starts again on what was just
    // queued rather than on anything it has played.
    if (!playing() && queued() > 0)
        alSourcePlay(source_);
}

bool Voice::finished() const
{
    return decodedToEnd_ && !playing();
}

void Voice::queueNextPiece(ALuint buffer)
{
    std::size_t filled = 0;
    bool rewound = false;
    while (!decodedToEnd_ && filled < piece_.size()) {
        const std::size_t read = decoder_.read(std::span(piece_).subspan(filled));
        filled += read;
        if (filled == piece_.size())
            break;
        // At the end of the file, a loop goes on from its start within the same piece, so that
        // the seam has no gap; a file that gives nothing after going back is at its end for good.
        if (rounds_ == Rounds::Once || (rewound && read == 0)) {
            decodedToEnd_ = true;
        } else {
            decoder_.rewind();
            rewound = true;
        }
    }
    if (filled == 0)
        return;
    decoded_ += static_cast<std::int64_t>(filled);
    alBufferData(buffer, AL_FORMAT_MONO16, piece_.data(),
                 static_cast<ALsizei>(filled * sizeof(std::int16_t)), decoder_.rate());
    alSourceQueueBuffers(source_, 1, &buffer);
}

bool Voice::playing() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

ALint Voice::queued() const
{
    ALint count = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &count);
    return count;
}

} // namespace kavanti
