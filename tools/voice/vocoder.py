"""Makes sound from spectra and pitch: harmonics for the voice, filtered noise for the breath."""

import numpy as np

from .frames import BIN_HZ, DB_PER_NEPER, FFT_SIZE, NYQUIST_HZ, RATE, SAMPLES_PER_FRAME, curve

# (Hz, the share of the power that is noise)
BREATH_IN_VOICE = [(0, 0.0005), (2500, 0.003), (4500, 0.15), (8000, 0.7)]
BREATH_IN_HISS = [(800, 0), (2000, 0.9)]

HIGHEST_HARMONIC_HZ = NYQUIST_HZ - 200
RUMBLE_BELOW_HZ = 400
NOISE_SEED = 1  # fixed, so that the same text always gives the same file


def vocode(
    spectra: np.ndarray, pitch_hz: np.ndarray, voicing: np.ndarray, hiss: np.ndarray
) -> np.ndarray:
    """The samples, at no particular level. Every argument has one entry a frame."""
    filters = _minimum_phase(spectra)
    breath = np.maximum(curve(BREATH_IN_VOICE), np.outer(hiss, curve(BREATH_IN_HISS)))
    voice_share = voicing[:, None] * (1 - breath)
    voice = _harmonics(filters * np.sqrt(voice_share), pitch_hz)
    return voice + _noise(filters * np.sqrt(1 - voice_share))


def _minimum_phase(spectra: np.ndarray) -> np.ndarray:
    """Complex filters with the phase a real mouth would give; without it the voice buzzes."""
    half = FFT_SIZE // 2
    cepstra = np.fft.irfft(spectra / DB_PER_NEPER)
    cepstra[:, 1:half] *= 2
    cepstra[:, half + 1 :] = 0
    return np.exp(np.fft.rfft(cepstra))


def _harmonics(filters: np.ndarray, pitch_hz: np.ndarray) -> np.ndarray:
    frames = np.arange(len(filters))
    centres = (frames + 0.5) * SAMPLES_PER_FRAME
    times = np.arange(len(filters) * SAMPLES_PER_FRAME)
    phase = 2 * np.pi * np.cumsum(np.interp(times, centres, pitch_hz)) / RATE
    # A higher voice has fewer harmonics, so each must be stronger for the same power.
    strength = 2 * np.sqrt(pitch_hz / RATE)

    samples = np.zeros(len(times))
    for number in range(1, int(NYQUIST_HZ / pitch_hz.min())):
        hz = number * pitch_hz
        bins = np.minimum(np.rint(hz * FFT_SIZE / RATE).astype(int), len(BIN_HZ) - 1)
        amplitudes = filters[frames, bins] * strength * (hz < HIGHEST_HARMONIC_HZ)
        samples += (np.interp(times, centres, amplitudes) * np.exp(1j * number * phase)).real
    return samples


def _noise(filters: np.ndarray) -> np.ndarray:
    """Overlapping pieces of white noise, two frames long, each through its frame's filter."""
    step = SAMPLES_PER_FRAME
    length = len(filters) * step
    white = np.random.RandomState(NOISE_SEED).standard_normal(length + 2 * step)
    window = np.hanning(2 * step + 1)[:-1]
    without_rumble = np.minimum(1, BIN_HZ / RUMBLE_BELOW_HZ) ** 2

    samples = np.zeros(length + FFT_SIZE)
    for start, response in zip(range(0, length, step), filters):
        piece = np.fft.rfft(white[start : start + 2 * step] * window, FFT_SIZE)
        samples[start : start + FFT_SIZE] += np.fft.irfft(piece * response * without_rumble)
    return samples[step // 2 : step // 2 + length]  # centres each piece on its frame
