#pragma once

#include "sound/recording.h"

#include <span>

namespace kavanti {

/// Where sound goes: the sound card through OpenAL or, without one, a loopback device that is
/// mixed in step with the clock.
class Output {
public:
    enum class Kind { SoundCard, Loopback };

    /// A sound in the mix; it may be named even after it has ended.
    using Source = std::uint64_t;

    static constexpr int loopbackRate = 44100;

    /// A sound card that can't be opened gives way to the loopback device.
    Output(Clock& clock, Kind wanted);
    ~Output();

    Source start(const Recording& recording, bool looping, double volume);
    void setVolume(Source source, double volume);
    void stop(Source source);

    /// Mixes the loopback device up to the clock's time.
    void flush();

    /// What the loopback device would have played.
    Notice<std::span<const std::int16_t>> mixed;

private:
    class Device;
    class Voice;

    Clock& clock_;
    std::unique_ptr<Device> device_;
    std::map<Source, std::unique_ptr<Voice>> voices_;
    Source lastSource_ = 0;
    std::int64_t samplesMixed_ = 0;
    Subscription flushing_;
};

} // namespace kavanti
