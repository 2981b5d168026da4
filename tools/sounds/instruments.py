"""The instruments. Each turns one word of a score into the sound of that stroke."""

from typing import Callable, NamedTuple, Sequence

import numpy as np

from .waves import Random, Signal, curve, decay, faded, noise, phase, timeline

Instrument = Callable[[str, Random], Signal]

SEMITONES_ABOVE_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class Mode(NamedTuple):
    """One of the ways in which a struck thing rings."""

    ratio: float  # of its frequency to the pitch heard
    strength: float
    lifetime: float


# The air in the hourglass shell pulls the skin's modes close to a harmonic series.
DRUM_SKIN = (
    Mode(1, 1, 0.17),
    Mode(1.59, 0.25, 0.04),
    Mode(2.01, 0.65, 0.13),
    Mode(2.98, 0.42, 0.09),
    Mode(3.94, 0.25, 0.06),
    Mode(5.1, 0.16, 0.035),
    Mode(6.4, 0.1, 0.02),
)
SLACK_SKIN = (Mode(1, 1, 0.1), Mode(1.59, 0.4, 0.05), Mode(2.3, 0.3, 0.035), Mode(3.6, 0.15, 0.02))
IRON_BELL = (
    Mode(1, 1, 0.11),
    Mode(1.007, 0.35, 0.14),
    Mode(2.32, 0.45, 0.06),
    Mode(3.87, 0.25, 0.04),
    Mode(5.61, 0.12, 0.02),
)
WOODEN_BAR = (Mode(1, 1, 0.26), Mode(2, 0.07, 0.12), Mode(4, 0.3, 0.06), Mode(9.2, 0.06, 0.015))
STEEL_TINE = (Mode(1, 1, 0.42), Mode(2, 0.14, 0.22), Mode(3, 0.05, 0.1), Mode(6.27, 0.13, 0.035))
# Strong overtones carry the bass on a phone, whose speaker can't play the note itself.
BOX_TINE = (Mode(1, 1, 0.3), Mode(2, 0.6, 0.22), Mode(3, 0.3, 0.14), Mode(4, 0.15, 0.08))
BOTTLE_NECK = (Mode(1, 1, 0.018), Mode(2.1, 0.2, 0.008))

DRUM_TONES = {"L": "C3", "M": "E3", "H": "G3"}
BELL_TONES = {"l": "G5", "h": "C6"}


def frequency(note: str) -> float:
    """The pitch of a note such as "A4"."""
    letter, octave = note
    return 440 * 2 ** (int(octave) - 4 + SEMITONES_ABOVE_A[letter] / 12)


def talking_drum(tones: str, random: Random) -> Signal:
    """Gángan. "L", "M" and "H" are the tones of speech; "LH" or "MHL" glide in one stroke."""
    time = timeline(0.9)
    glide = timeline(0.11 * len(tones))
    cords = np.interp(time, glide, curve(glide, [frequency(DRUM_TONES[tone]) for tone in tones]))
    stretched_by_stick = 1 + 0.09 * decay(time, 0.015)
    # A gliding stroke is left open, so that it is still ringing when it arrives.
    sustain = 1 if len(tones) == 1 else 1.5
    skin = _ring(time / sustain, cords * stretched_by_stick, DRUM_SKIN)
    return _stroke(skin + 0.3 * _knock(time, 900, 3500, random))


def hand_drum(stroke: str, random: Random) -> Signal:
    """Played with the palm in the middle of the skin ("O") or the fingers at its edge ("o")."""
    time = timeline(0.5)
    pitch = frequency({"O": "G2", "o": "G3"}[stroke]) * (1 + 0.25 * decay(time, 0.012))
    return _stroke(_ring(time, pitch, SLACK_SKIN) + 0.15 * _knock(time, 400, 1800, random))


def agogo(bell: str, random: Random) -> Signal:
    """The iron double bell: "l" is the low one and "h" the high one."""
    return _struck(BELL_TONES[bell], IRON_BELL, 0.15, random)


def sekere(stroke: str, random: Random) -> Signal:
    """A gourd in a net of beads: "X" is a slap, "x" a light shake and "~" a long rattle."""
    seconds, attack, strength = {
        "X": (0.25, 0.003, 1),
        "x": (0.18, 0.015, 0.55),
        "~": (1.6, 0.25, 1.2),
    }[stroke]
    time = timeline(seconds)
    single_beads = np.abs(noise(time, 40, 500, random))
    beads = noise(time, 3000, 8000, random) * single_beads * decay(time, seconds / 6)
    return 0.3 * strength * faded(beads, attack, seconds / 4)


def marimba(note: str, random: Random) -> Signal:
    return _struck(note, WOODEN_BAR, 0.06, random)


def thumb_piano(note: str, random: Random) -> Signal:
    return _struck(note, STEEL_TINE, 0.04, random)


def agidigbo(note: str, random: Random) -> Signal:
    """The big box thumb piano, which plays the bass."""
    return _struck(note, BOX_TINE, 0.03, random)


def cork(note: str, random: Random) -> Signal:
    """A pop, which swoops up to its note as the cork leaves the neck."""
    time = timeline(0.12)
    pitch = frequency(note) * (1 - 0.55 * decay(time, 0.012))
    return _stroke(_ring(time, pitch, BOTTLE_NECK) + 0.1 * _knock(time, 1000, 4000, random))


def _struck(note: str, modes: Sequence[Mode], hardness: float, random: Random) -> Signal:
    time = timeline(5 * max(mode.lifetime for mode in modes))
    pitch = np.full_like(time, frequency(note))
    return _stroke(_ring(time, pitch, modes) + hardness * _knock(time, 800, 4000, random))


def _ring(age: Signal, pitch: Signal, modes: Sequence[Mode]) -> Signal:
    angle = phase(pitch)
    return sum(m.strength * np.sin(m.ratio * angle) * decay(age, m.lifetime) for m in modes)


def _knock(time: Signal, low: float, high: float, random: Random) -> Signal:
    """The sound of the beater itself."""
    return noise(time, low, high, random) * decay(time, 0.005)


def _stroke(signal: Signal) -> Signal:
    signal = faded(signal, attack=0.001, release=0.06)
    return signal / np.abs(signal).max()
