#pragma once

#include "sound/output.h"
#include "sound/recording.h"
#include "sound/sound.h"

#include <QDir>

namespace kavanti {

class Mixer;

/// One playing of a sound. Dropping the channel lets the sound play on. A channel is idle when
/// new, after its sound has ended or been stopped, and when its sound couldn't be loaded.
class Channel {
public:
    Channel() = default;

    /// How far the sound has got in its present round; 0 when idle.
    Millis position() const;

    /// Whether nothing plays on the channel, as when its sound couldn't be loaded.
    bool idle() const;

    void stop();

    /// Stops the sound unless it has only just started, so that sounds begun together all play.
    void cut();

    void setVolume(double volume);

    /// Called when the sound reaches its end; never for one that is stopped or idle.
    Subscription onEnd(Action action);

private:
    friend class Mixer;
    Channel(Mixer& mixer, Output::Source source) : mixer_(&mixer), source_(source) {}

    Mixer* mixer_ = nullptr;
    Output::Source source_ = 0;
};

struct PlayOptions {
    static constexpr int endless = std::numeric_limits<int>::max();

    int times = 1;
    double volume = 1;
};

/// Plays the app's sounds. Positions and ends are reckoned by the clock, so they are the same with
/// any sound card or none.
class Mixer {
public:
    /// A sound card that can't be opened gives way to the loopback device.
    Mixer(Clock& clock, const QDir& sounds, Output::Kind output);
    Mixer(Clock& clock, const QDir& sounds, std::unique_ptr<AudioDevice> device);

    /// A sound that can't be loaded is silent, and its channel idle.
    Channel play(const Sound& sound, const PlayOptions& options = {});

    Output& output() { return output_; }

    Notice<const Sound&> started;
    Notice<const Sound&> stopped;
    Notice<const Sound&, double> volumeChanged;

private:
    friend class Channel;

    struct Playback {
        Sound sound;
        Millis start;
        Millis length;
        Subscription endTimer;
        Notice<> ended;
    };

    static Playback* playbackOf(const Channel& channel);

    Clock& clock_;
    QDir sounds_;
    Output output_;
    std::map<Output::Source, Playback> playbacks_;
};

} // namespace kavanti
