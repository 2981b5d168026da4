"""A class of children cheering and clapping."""

from typing import NamedTuple

import numpy as np

from .track import Track
from .waves import (
    Random,
    Signal,
    amplitude,
    curve,
    decay,
    faded,
    noise,
    phase,
    resonance,
    rms,
    timeline,
    wander,
)

SECONDS = 12
CHILDREN = 14
SHOUTS_EACH = 5
CLAP_LEVEL = 10  # dB above a shout

# The first three resonances of a child's mouth for each vowel, and their widths.
VOWELS = {
    "i": (420, 3000, 3750),
    "e": (620, 2650, 3600),
    "ẹ": (800, 2350, 3500),
    "a": (1050, 1700, 3300),
    "o": (620, 1150, 3300),
    "u": (450, 1050, 3200),
}
RESONANCE_WIDTHS = (170, 230, 320)
RESONANCE_STRENGTHS = (1, 0.8, 0.35)
HARMONICS = 14


class Shout(NamedTuple):
    vowels: str  # passed through evenly
    melody: tuple[float, ...]  # semitones from the child's own pitch
    seconds: float


SHOUTS = (
    Shout("iẹẹẹeei", (-4, 2, 3, 2, 1, -4), 1.1),  # "Yay!"
    Shout("ieeeee", (-3, 3, 4, 4, 3, 2, -2), 1.4),  # "Yeee!"
    Shout("iẹẹaa", (-3, 3, 2, -4), 0.7),  # "Yeah!"
    Shout("ẹẹei", (0, 4, 3, -2), 0.5),  # "Hey!"
    Shout("uoo", (-2, 7, 8, 3), 0.5),  # "Whoo!"
)


def cheers(random: Random) -> Signal:
    track = Track(SECONDS, loops=True)
    for child in range(CHILDREN):
        nearness = amplitude(random.uniform(-8, 0))
        _add_shouts(track, child / CHILDREN, nearness, random)
        _add_claps(track, nearness * amplitude(CLAP_LEVEL), random)
    return track.in_room(echo_level=-8, random=random)


def _add_shouts(track: Track, turn: float, gain: float, random: Random) -> None:
    """Each child has a turn in the round, so that the cheering never falls silent."""
    pitch = random.uniform(330, 520)
    mouth = random.uniform(0.92, 1.1)
    for count in range(SHOUTS_EACH):
        shout = SHOUTS[random.integers(len(SHOUTS))]
        start = (count + turn + random.uniform(0, 0.3)) * SECONDS / SHOUTS_EACH
        track.add(gain * _voice(shout, pitch, mouth, random), start)


def _voice(shout: Shout, own_pitch: float, mouth: float, random: Random) -> Signal:
    time = timeline(shout.seconds * random.uniform(0.8, 1.25))
    # A shouting voice is unsteady and breathy; without that it sounds like an organ.
    unsteadiness = 0.5 * wander(time, 12, random) + 0.45 * wander(time, 250, random)
    pitch = own_pitch * 2 ** ((curve(time, shout.melody) + unsteadiness) / 12)
    angle = phase(pitch)
    centres = [mouth * curve(time, row) for row in zip(*(VOWELS[v] for v in shout.vowels))]

    voice = np.zeros_like(time)
    for harmonic in range(1, HARMONICS + 1):
        passed = sum(
            strength * resonance(harmonic * pitch, centre, width)
            for centre, width, strength in zip(centres, RESONANCE_WIDTHS, RESONANCE_STRENGTHS)
        )
        voice += passed * np.sin(harmonic * angle)

    voice = voice / rms(voice) + 0.12 * noise(time, 900, 4000, random)
    return faded(voice * (1 + 0.2 * wander(time, 40, random)), attack=0.05, release=0.2)


def _add_claps(track: Track, gain: float, random: Random) -> None:
    """One pair of hands, with its own pace and its own hollow between the palms."""
    claps = round(SECONDS * random.uniform(3, 4.6))
    hollow = random.uniform(900, 2000)
    offset = random.random()
    time = timeline(0.06)
    for count in range(claps):
        smack = noise(time, hollow, 1.5 * hollow, random) + 0.4 * noise(time, 2000, 7000, random)
        clap = faded(smack * decay(time, 0.007), attack=0.0005, release=0.01)
        start = (count + offset + random.uniform(0, 0.15)) * SECONDS / claps
        track.add(gain * random.uniform(0.6, 1) * clap, start)
