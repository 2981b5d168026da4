/*
 * Plays sounds through Output while keeping its own record of each, timed by the clock. play()
 * files a Playback under its source number, and a Channel holds just that number and the mixer,
 * looking the record up on every call. Once stop() or the end timer removes the record, the
 * channel is idle.
 */
#include "sound/mixer.h"

namespace kavanti {

Millis Channel::position() const
{
    const auto* playback = Mixer::playbackOf(*this);
    // At 2500 ms into a 1000 ms loop this gives 500. The length is at least 1 ms, since the
    // decoder refuses empty files and lengths round up.
    return playback ? (mixer_->clock_.now() - playback->start) % playback->length : 0ms;
}

void Channel::stop()
{
    if (!Mixer::playbackOf(*this))
        return;
    mixer_->output_.stop(source_);
    // The record leaves the map before listeners run, so they find the channel idle, yet it lives
    // until they return.
    mixer_->stopped.notify(mixer_->playbacks_.extract(source_).mapped().sound);
}

void Channel::cut()
{
    if (const auto* playback = Mixer::playbackOf(*this)) {
        // A sound begun at this very clock reading is spared.
        if (mixer_->clock_.now() > playback->start)
            stop();
    }
}

void Channel::setVolume(double volume)
{
    if (const auto* playback = Mixer::playbackOf(*this)) {
        mixer_->output_.setVolume(source_, volume);
        mixer_->volumeChanged.notify(playback->sound, volume);
    }
}

bool Channel::idle() const
{
    return Mixer::playbackOf(*this) == nullptr;
}

Subscription Channel::onEnd(Action action)
{
    auto* playback = Mixer::playbackOf(*this);
    return playback ? playback->ended.subscribe(std::move(action)) : Subscription();
}

Mixer::Mixer(Clock& clock, const QDir& sounds, Output::Kind output)
    : Mixer(clock, sounds, std::make_unique<AudioDevice>(output))
{
}

Mixer::Mixer(Clock& clock, const QDir& sounds, std::unique_ptr<AudioDevice> device)
    : clock_(clock), sounds_(sounds), output_(clock, std::move(device))
{
}

Channel Mixer::play(const Sound& sound, const PlayOptions& options)
{
    // Only the start is decoded here; the rest is decoded as it plays.
    auto decoder = Decoder::open(sounds_.filePath(fileOf(sound)));
    if (!decoder)
        return {};
    const Millis length = decoder->length();
    // Any repeat loops endlessly in the output; the end timer sets the count, stopping three
    // rounds of 1000 ms at 3000 ms.
    const Rounds rounds = options.times > 1 ? Rounds::Endless : Rounds::Once;
    const auto source = output_.start(std::move(*decoder), rounds, options.volume);
    if (!source)
        return {};

    const auto finish = [this, source = *source, rounds] {
        // A single round is left to run out: the sound card lags the clock a little.
        if (rounds == Rounds::Endless)
            output_.stop(source);
        playbacks_.extract(source).mapped().ended.notify();
    };
    playbacks_[*source] = {
        .sound = sound,
        .start = clock_.now(),
        .length = length,
        .endTimer = clock_.after(length * options.times, finish),
        .ended = {},
    };

    started.notify(sound);
    if (options.volume != 1)
        volumeChanged.notify(sound, options.volume);
    return {*this, *source};
}

// Source numbers are not reused, so an old channel can't reach a newer sound. The pointer holds
// until that record is removed.
Mixer::Playback* Mixer::playbackOf(const Channel& channel)
{
    if (!channel.mixer_)
        return nullptr;
    const auto found = channel.mixer_->playbacks_.find(channel.source_);
    return found == channel.mixer_->playbacks_.end() ? nullptr : &found->second;
}

} // namespace kavanti
