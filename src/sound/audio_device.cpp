#include "sound/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <array>

namespace kavanti {
namespace {

// A voice placed in 3D for headphones would no longer sound as it was recorded.
constexpr std::array<ALCint, 3> cardFormat{ALC_HRTF_SOFT, ALC_FALSE, 0};

constexpr std::array<ALCint, 7> loopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_MONO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_SHORT_SOFT,
                                               ALC_FREQUENCY,
                                               AudioDevice::loopbackRate,
                                               0};

} // namespace

AudioDevice::AudioDevice(Kind wanted)
{
    if (wanted == Kind::SoundCard)
        open(alcOpenDevice(nullptr), cardFormat.data());
    if (!context_) {
        open(alcLoopbackOpenDeviceSOFT(nullptr), loopbackFormat.data());
        // Without even that, nothing is heard, and nothing is mixed in step with the clock.
        if (context_)
            kind_ = Kind::Loopback;
    }
}

AudioDevice::~AudioDevice()
{
    alcMakeContextCurrent(nullptr);
}

void AudioDevice::mix(std::span<std::int16_t> block)
{
    alcRenderSamplesSOFT(device_.get(), block.data(), static_cast<ALCsizei>(block.size()));
}

void AudioDevice::open(ALCdevice* device, const ALCint* format)
{
    device_.reset(device);
    if (device)
        context_.reset(alcCreateContext(device, format));
    alcMakeContextCurrent(context_.get());
}

} // namespace kavanti
