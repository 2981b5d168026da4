"""The raw material of every sound: tones, noise, envelopes and filters.

Times are in seconds, frequencies in hertz, and full scale is 1.
"""

from typing import Sequence

import numpy as np

RATE = 44100

Signal = np.ndarray
Random = np.random.Generator


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def timeline(seconds: float) -> Signal:
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def amplitude(level: float) -> float:
    return 10 ** (level / 20)


def decibels(value: float) -> float:
    return 20 * np.log10(value)


def rms(signal: Signal) -> float:
    return np.sqrt(np.mean(signal**2))


def curve(time: Signal, values: Sequence[float]) -> Signal:
    """Eases from each value to the next, the values being spread evenly over the time."""
    step, part = np.divmod(np.linspace(0, len(values) - 1, len(time)), 1)
    return np.interp(step + np.sin(part * np.pi / 2) ** 2, range(len(values)), values)


def wander(time: Signal, turns_per_second: float, random: Random) -> Signal:
    """Drifts at random between -1 and 1."""
    return curve(time, random.uniform(-1, 1, 2 + int(time[-1] * turns_per_second)))


def decay(time: Signal, lifetime: float) -> Signal:
    """Starts at 1 and loses 8.7 dB in each lifetime."""
    return np.exp(-time / lifetime)


def faded(signal: Signal, attack: float, release: float) -> Signal:
    """Eases in and out, since a sound that starts or stops dead clicks."""
    time = np.arange(len(signal)) / RATE
    ramps = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(ramps * np.pi / 2) ** 2


def phase(pitch: Signal) -> Signal:
    """The angle of an oscillator that follows a changing pitch."""
    return 2 * np.pi * np.cumsum(pitch) / RATE


def resonance(frequency: Signal, centre: Signal | float, width: float) -> Signal:
    """How much of each frequency a cavity lets through: all of it at the centre."""
    return width * frequency / np.hypot(centre**2 - frequency**2, width * frequency)


def band(signal: Signal, low: float, high: float) -> Signal:
    """Keeps what lies between two frequencies. Treats the signal as a loop."""
    frequency = np.fft.rfftfreq(len(signal), 1 / RATE)
    response = (
        frequency**2 / np.hypot(frequency**2, low**2) / np.hypot(1, (frequency / high) ** 4)
    )
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(time: Signal, low: float, high: float, random: Random) -> Signal:
    """Noise between two frequencies, with an RMS of 1."""
    signal = band(random.standard_normal(len(time)), low, high)
    return signal / rms(signal)
