"""Brings a sound to a chosen loudness without clipping."""

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from .waves import Signal, amplitude, decibels, samples

CEILING = -1.5  # dBFS; an MP3 decodes to slightly higher peaks than it was given.
LIMITER_REACH = samples(0.008)
FRAME = samples(0.05)
PAUSE = -20  # dB below the loudest frame


def loudness(signal: Signal) -> float:
    """The RMS level in dBFS, leaving out pauses and tails."""
    frames = np.pad(signal, (0, -len(signal) % FRAME)).reshape(-1, FRAME)
    power = np.mean(frames**2, axis=1)
    sounding = power[power > power.max() * amplitude(PAUSE) ** 2]
    return decibels(np.sqrt(sounding.mean()))


def master(signal: Signal, target: float) -> Signal:
    return _limited(signal * amplitude(target - loudness(signal)))


def _limited(signal: Signal) -> Signal:
    """Turns the volume down smoothly around each peak that would pass the ceiling."""
    allowed = amplitude(CEILING) / np.maximum(np.abs(signal), amplitude(CEILING))
    window = np.hanning(2 * LIMITER_REACH + 1)
    # Wrapping keeps the gain continuous across the seam of a loop.
    padded = np.pad(allowed, 2 * LIMITER_REACH, mode="wrap")
    held = sliding_window_view(padded, len(window)).min(axis=1)
    return signal * np.convolve(held, window / window.sum(), mode="valid")
