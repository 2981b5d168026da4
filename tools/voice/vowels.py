"""Makes the model's Catalan vowels Yoruba: their colour, and their nasal forms."""

import numpy as np

from .frames import BIN_HZ, NYQUIST_HZ, at_level_of, curve, smooth
from .timing import Phone

# (the model's Hz, the wanted Hz) of the first two formants: pulls e from ẹ, and o from ọ.
FORMANT_MOVES = {
    "e": [(460, 430), (2400, 2450)],
    "ẹ": [(560, 650), (2170, 2130)],
    "o": [(510, 505), (1050, 930)],
    "ọ": [(600, 690), (1150, 1060)],
}
UNMOVED_ABOVE_HZ = 3300

# gb and p close lips and throat at once, so the formants start lower than after a plain b.
DOUBLE_STOPS = ("gb", "p")
DOUBLE_STOP_DIP = [(0, 0), (1400, 480), (3000, 0)]  # (Hz, lowered by Hz)
DIP_FRAMES_BEFORE, DIP_FRAMES_AFTER = 2, 12

# What the open nose adds and takes away: (centre Hz, width Hz, dB).
NASAL_RESONANCES = [(260, 110, 7), (720, 200, -8), (1050, 120, 3), (2700, 600, -5)]

BLEND_FRAMES = 9


def move_formants(spectra: np.ndarray, phones: list[Phone]) -> np.ndarray:
    lowering = np.zeros_like(spectra)  # in Hz, for each frame and bin
    for phone in phones:
        if phone.name in FORMANT_MOVES:
            fixed = [(hz, hz) for hz in (0, UNMOVED_ABOVE_HZ, NYQUIST_HZ)]
            moves = sorted(fixed + FORMANT_MOVES[phone.name])
            lowering[phone.frames] = curve((wanted, had - wanted) for had, wanted in moves)
    lowering = np.apply_along_axis(smooth, 0, lowering, BLEND_FRAMES)

    dip = np.outer(np.linspace(1, 0, DIP_FRAMES_BEFORE + DIP_FRAMES_AFTER), curve(DOUBLE_STOP_DIP))
    for phone in phones:
        if phone.name in DOUBLE_STOPS:
            release = phone.frames.stop
            lowering[release - DIP_FRAMES_BEFORE : release + DIP_FRAMES_AFTER] += dip
    return np.stack(
        [np.interp(BIN_HZ + by, BIN_HZ, spectrum) for by, spectrum in zip(lowering, spectra)]
    )


def nasalise(spectra: np.ndarray, phones: list[Phone]) -> np.ndarray:
    nasal = np.zeros(len(spectra))
    for phone in phones:
        nasal[phone.frames] = phone.is_nucleus and phone.syllable.nasal_vowel
    nose = sum(
        db * np.exp(-0.5 * ((BIN_HZ - centre) / width) ** 2)
        for centre, width, db in NASAL_RESONANCES
    )
    return at_level_of(spectra + np.outer(smooth(nasal, BLEND_FRAMES), nose), spectra)
