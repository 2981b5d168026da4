"""Trims raw speech and brings it to the course's level."""

import numpy as np

from .frames import RATE

SPEECH_RMS = 0.16  # -16 dBFS
SPEECH_SHARE_OF_PEAK = 0.05  # quieter samples count as pause
HIGHEST_PEAK = 0.89  # MP3 coding overshoots a little

AUDIBLE = 0.01  # -40 dBFS
LEAD_IN_MS = 40
FADE_IN_MS = 10


def master(samples: np.ndarray) -> tuple[np.ndarray, float]:
    """The finished samples, and the ms cut from their start."""
    peak = np.abs(samples).max()
    speech = samples[np.abs(samples) > SPEECH_SHARE_OF_PEAK * peak]
    samples = samples * min(SPEECH_RMS / np.sqrt(np.mean(speech**2)), HIGHEST_PEAK / peak)

    # Cut by what is heard, not by the opening pause: k, p and t begin with silence of their own.
    cut = max(0, np.argmax(np.abs(samples) > AUDIBLE) - _sample_count(LEAD_IN_MS))
    samples = samples[cut:]
    fade_in = np.linspace(0, 1, _sample_count(FADE_IN_MS))
    samples[: len(fade_in)] *= fade_in
    return samples, 1000 * cut / RATE


def _sample_count(ms: int) -> int:
    return RATE * ms // 1000
