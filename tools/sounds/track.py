"""A stretch of time on which sounds are mixed."""

import numpy as np

from .waves import Random, Signal, amplitude, decay, faded, noise, samples, timeline

FIRST_ECHO = 0.015
ROOM_LIFETIME = 0.11
FADE_OUT = 0.25


class Track:
    """What rings on past the end of a looping track is heard at its start, so it has no seam."""

    def __init__(self, seconds: float, loops: bool = False):
        self._length = samples(seconds)
        self._loops = loops
        self._mix = np.zeros(self._length)

    def add(self, sound: Signal, start: float) -> None:
        places = samples(start) + np.arange(len(sound))
        if self._loops:
            places %= self._length
        inside = places < self._length
        np.add.at(self._mix, places[inside], sound[inside])

    def in_room(self, echo_level: float, random: Random) -> Signal:
        """The mix as heard in a small room whose echoes are `echo_level` dB louder than it."""
        time = timeline(7 * ROOM_LIFETIME)
        room = noise(time, 300, 4500, random) * decay(time, ROOM_LIFETIME) * (time > FIRST_ECHO)

        # Convolving by FFT wraps round, which only a loop wants.
        size = self._length if self._loops else self._length + len(room)
        echoes = np.fft.irfft(np.fft.rfft(self._mix, size) * np.fft.rfft(room, size), size)
        echoes *= amplitude(echo_level) * np.linalg.norm(self._mix) / np.linalg.norm(echoes)

        heard = self._mix + echoes[: self._length]
        return heard if self._loops else faded(heard, attack=0.0005, release=FADE_OUT)
