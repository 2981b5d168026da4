"""What the stages of the synthesiser share: tracks with one value, or one spectrum, a frame."""

import numpy as np

from .timing import FRAME_MS

RATE = 16_000  # the voice model's sample rate
NYQUIST_HZ = RATE / 2
SAMPLES_PER_FRAME = RATE * FRAME_MS // 1000
FFT_SIZE = 1024
BIN_HZ = np.linspace(0, NYQUIST_HZ, FFT_SIZE // 2 + 1)
DB_PER_NEPER = 20 / np.log(10)


def smooth(track: np.ndarray, width: int) -> np.ndarray:
    """A moving Hann average over an odd number of frames."""
    window = np.hanning(width + 2)[1:-1]
    return np.convolve(np.pad(track, width // 2, "edge"), window / window.sum(), "valid")


def level(spectra: np.ndarray) -> np.ndarray:
    """The mean power in dB of each spectrum, itself in dB."""
    return 10 * np.log10((10 ** (spectra / 10)).mean(axis=-1))


def at_level_of(spectra: np.ndarray, reference: np.ndarray) -> np.ndarray:
    """The spectra, each made as loud as its counterpart."""
    return spectra + (level(reference) - level(spectra))[:, None]


def curve(points) -> np.ndarray:
    """The value at each bin of the straight lines through (Hz, value) points."""
    return np.interp(BIN_HZ, *zip(*points))
