#pragma once

#include <AL/alc.h>
#include <cstdint>
#include <memory>
#include <span>

namespace kavanti {

/// The OpenAL device and its context, made current while this lives.
class AudioDevice {
public:
    enum class Kind { SoundCard, Loopback };

    /// A sound card that can't be opened gives way to the loopback device.
    explicit AudioDevice(Kind wanted);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Kind kind() const { return kind_; }

    /// Renders the loopback device's next samples.
    void mix(std::span<std::int16_t> block);

    static constexpr int loopbackRate = 44100;

private:
    void open(ALCdevice* device, const ALCint* format);

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    Kind kind_ = Kind::SoundCard;
};

} // namespace kavanti
