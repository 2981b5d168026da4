#pragma once

#include <QString>

namespace kavanti {

/// A sound file by its path among the app's sounds ("animals/dog.mp3"), or a built-in sound by its
/// bare name.
using Sound = QString;

namespace builtin {

inline const Sound corkPop2 = "corkPop2";     ///< menu click
inline const Sound corkPop = "corkPop";       ///< the registration form's Yes and No
inline const Sound MissSound = "MissSound";   ///< a wrong answer, a time-out, a refusal
inline const Sound MatchSound = "MatchSound"; ///< a right answer
inline const Sound gameEnd2 = "gameEnd2";     ///< the end jingle
inline const Sound ZivSnd = "ZivSnd";         ///< the intro

} // namespace builtin

inline QString fileOf(const Sound& sound)
{
    return sound.endsWith(".mp3") ? sound : "builtin/" + sound + ".mp3";
}

} // namespace kavanti
