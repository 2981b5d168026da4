#pragma once

#include "sound/mixer.h"

namespace kavanti {

/// The tune that loops under every screen. It starts when made and is never stopped, only muted.
class BgMusic {
public:
    explicit BgMusic(Mixer& mixer);

    /// The user's switch: turns silence into music and music into silence.
    void controlVol();

    /// Silences the music without touching the user's switch.
    void muteVol();

    /// Where the user last left the switch, even if the music has been muted since.
    bool switchedOn() const { return switchedOn_; }

private:
    static constexpr double audible = 0.1;

    void setVolume(double volume);

    Channel chnBg_;
    double currVol_ = audible;
    bool switchedOn_ = true;
};

} // namespace kavanti
