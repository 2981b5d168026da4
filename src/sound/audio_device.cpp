#include "sound/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <array>

namespace kavanti {
namespace {

// The most sounds that the app plays at once, with room to spare: 12 through the whole course,
// 29 when a long random walk taps faster than sounds can end. Every voice is mono, since the
// decoder mixes a file down, and none goes through an effect, whose sends each voice would carry.
// (OpenAL Soft 1.19 still keeps 256 voices however few sources are asked for.)
constexpr ALCint mostVoices = 64;

// A voice placed in 3D for headphones would no longer sound as it was recorded.
constexpr std::array<ALCint, 9> cardFormat{ALC_HRTF_SOFT,
                                           ALC_FALSE,
                                           ALC_MONO_SOURCES,
                                           mostVoices,
                                           ALC_STEREO_SOURCES,
                                           0,
                                           ALC_MAX_AUXILIARY_SENDS,
                                           0,
                                           0};

constexpr std::array<ALCint, 13> loopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_MONO_SOFT,
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_SHORT_SOFT,
                                                ALC_FREQUENCY,
                                                AudioDevice::loopbackRate,
                                                ALC_MONO_SOURCES,
                                                mostVoices,
                                                ALC_STEREO_SOURCES,
                                                0,
                                                ALC_MAX_AUXILIARY_SENDS,
                                                0,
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
