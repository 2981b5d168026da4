"""Hands sound to LAME and Praat."""

import wave
from pathlib import Path

import numpy as np

FULL_SCALE = 32767


def write_wav(file: Path, samples: np.ndarray, rate: int):
    """Writes samples between -1 and 1 as 16-bit mono."""
    with wave.open(str(file), "wb") as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(rate)
        wav.writeframes(np.rint(samples * FULL_SCALE).astype("<i2").tobytes())
