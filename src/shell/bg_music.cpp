/*
 * Starts the tune at volume 0.1 and afterwards changes only its volume; `currVol_`, not the
 * switch, decides which way controlVol() turns the music.
 */
#include "shell/bg_music.h"

namespace kavanti {

BgMusic::BgMusic(Mixer& mixer)
    : chnBg_(mixer.play("tit1_wvr.mp3", {.times = PlayOptions::endless, .volume = audible}))
{
}

void BgMusic::controlVol()
{
    switchedOn_ = currVol_ == 0;
    setVolume(switchedOn_ ? audible : 0);
}

void BgMusic::muteVol()
{
    if (currVol_ != 0)
        setVolume(0);
}

void BgMusic::setVolume(double volume)
{
    currVol_ = volume;
    chnBg_.setVolume(volume);
}

} // namespace kavanti
