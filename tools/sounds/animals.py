"""The two cries of which tools/cries.py has no recording."""

import numpy as np

from .waves import Random, Signal, curve, faded, noise, phase, resonance, timeline, wander

WINGBEATS_PER_SECOND = 190
BUZZ_HARMONICS = 40


def fly(random: Random) -> Signal:
    """A housefly that passes the ear twice, its pitch rising as it comes and falling as it goes."""
    time = timeline(2.4)
    nearness = curve(time, (0.3, 0.6, 1, 0.5, 0.25, 0.6, 1, 0.7, 0.2))
    passes = curve(time, (1, 1.1, 1.06, 0.9, 0.97, 1.16, 1.1, 0.92, 0.88))
    darts = 1 + 0.04 * wander(time, 14, random) + 0.012 * wander(time, 150, random)
    pitch = WINGBEATS_PER_SECOND * passes * darts
    angle = phase(pitch)

    buzz = np.zeros_like(time)
    for harmonic in range(1, BUZZ_HARMONICS + 1):
        rasp = 1 + 3 * nearness * resonance(harmonic * pitch, centre=2400, width=2200)
        turning = 1 + 0.5 * wander(time, 9, random)
        buzz += rasp * turning * np.sin(harmonic * angle) / harmonic**1.15
    return faded(buzz * nearness, attack=0.06, release=0.3)


def snake(random: Random) -> Signal:
    """A short hiss, then a long one."""
    return np.concatenate([_hiss(0.55, random), _hiss(1.45, random)])


def _hiss(seconds: float, random: Random) -> Signal:
    time = timeline(seconds)
    force = curve(time, (0.6, 1, 0.9, 0.75, 0.4)) * (1 + 0.1 * wander(time, 25, random))
    # The harder it blows, the sharper the hiss.
    breath = 0.3 * noise(time, 1800, 4000, random) + force * noise(time, 5000, 8000, random)
    return faded(force * breath, attack=0.08, release=0.25)
