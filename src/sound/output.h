#pragma once

#include "sound/audio_device.h"
#include "sound/voice.h"

#include <map>

namespace kavanti {

/// Where sound goes: the sound card through OpenAL or, without one, a loopback device that is
/// mixed in step with the clock. Voices are fed from the clock too, a few times a second.
class Output {
public:
    using Kind = AudioDevice::Kind;

    /// A sound in the mix; it may be named even after it has ended.
    using Source = std::uint64_t;

    static constexpr int loopbackRate = AudioDevice::loopbackRate;

    Output(Clock& clock, std::unique_ptr<AudioDevice> device);
    ~Output();

    /// Gives no source for a file that has nothing to play.
    std::optional<Source> start(Decoder decoder, Rounds rounds, double volume);
    void setVolume(Source source, double volume);
    void stop(Source source);

    /// Mixes the loopback device up to the clock's time.
    void flush();

    /// What the loopback device would have played.
    Notice<std::span<const std::int16_t>> mixed;

private:
    void feed();
    void keepFed();

    Clock& clock_;
    std::unique_ptr<AudioDevice> device_;
    std::map<Source, std::unique_ptr<Voice>> voices_;
    Source lastSource_ = 0;
    std::int64_t samplesMixed_ = 0;
    Subscription mixing_;
    std::optional<Subscription> feeding_;
};

} // namespace kavanti
