#include "sound/output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <array>

namespace kavanti {
namespace {

constexpr Millis flushInterval = 1s;

// A voice placed in 3D for headphones would no longer sound as it was recorded.
constexpr std::array<ALCint, 3> cardFormat{ALC_HRTF_SOFT, ALC_FALSE, 0};

constexpr std::array<ALCint, 7> loopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_MONO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_SHORT_SOFT,
                                               ALC_FREQUENCY,
                                               Output::loopbackRate,
                                               0};

} // namespace

class Output::Device {
public:
    explicit Device(Kind wanted)
    {
        if (wanted == Kind::SoundCard)
            open(alcOpenDevice(nullptr), cardFormat.data());
        if (!context_) {
            open(alcLoopbackOpenDeviceSOFT(nullptr), loopbackFormat.data());
            loopback_ = context_ != nullptr;
        }
    }
    ~Device() { alcMakeContextCurrent(nullptr); }

    bool isLoopback() const { return loopback_; }

    void mix(std::span<std::int16_t> block)
    {
        alcRenderSamplesSOFT(device_.get(), block.data(), static_cast<ALCsizei>(block.size()));
    }

private:
    void open(ALCdevice* device, const ALCint* format)
    {
        device_.reset(device);
        if (device)
            context_.reset(alcCreateContext(device, format));
        alcMakeContextCurrent(context_.get());
    }

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    bool loopback_ = false;
};

/// An OpenAL source with its buffer. It sounds from construction to destruction.
class Output::Voice {
public:
    Voice(const Recording& recording, bool looping, double volume)
    {
        const std::span samples(recording.samples);
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), recording.rate);
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        setVolume(volume);
        alSourcePlay(source_);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice()
    {
        alDeleteSources(1, &source_);
        alDeleteBuffers(1, &buffer_);
    }

    void setVolume(double volume) const { alSourcef(source_, AL_GAIN, static_cast<float>(volume)); }

    bool isPlaying() const
    {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint buffer_ = 0;
    ALuint source_ = 0;
};

Output::Output(Clock& clock, Kind wanted) : clock_(clock), device_(std::make_unique<Device>(wanted))
{
    if (device_->isLoopback()) {
        flushing_ =
            clock.ticks(flushInterval, std::numeric_limits<int>::max(), [this](int) { flush(); });
    }
}

Output::~Output() = default;

Output::Source Output::start(const Recording& recording, bool looping, double volume)
{
    flush();
    std::erase_if(voices_, [](const auto& entry) { return !entry.second->isPlaying(); });
    voices_[++lastSource_] = std::make_unique<Voice>(recording, looping, volume);
    return lastSource_;
}

void Output::setVolume(Source source, double volume)
{
    flush();
    if (const auto voice = voices_.find(source); voice != voices_.end())
        voice->second->setVolume(volume);
}

void Output::stop(Source source)
{
    flush();
    voices_.erase(source);
}

void Output::flush()
{
    if (!device_->isLoopback())
        return;
    const std::int64_t due = clock_.now().count() * loopbackRate / 1000;
    std::vector<std::int16_t> block(due - std::exchange(samplesMixed_, due));
    if (block.empty())
        return;
    device_->mix(block);
    mixed.notify(block);
}

} // namespace kavanti
