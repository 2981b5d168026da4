"""The stages of the synthesiser, in order."""

import numpy as np

from . import consonants, loudness, vowels
from .melody import pitch_hz
from .model import model_spectra
from .timing import Phone
from .vocoder import vocode


def synthesise(phones: list[Phone]) -> np.ndarray:
    """The samples of the phones at frames.RATE, pauses included, at no particular level."""
    spectra = model_spectra(phones)
    spectra = vowels.move_formants(spectra, phones)
    spectra = vowels.nasalise(spectra, phones)
    spectra = loudness.balance(spectra, phones)
    spectra = consonants.close_stops(spectra, phones)
    spectra = loudness.fade_at_pauses(spectra, phones)
    return vocode(spectra, pitch_hz(phones), consonants.voicing(phones), consonants.hiss(phones))
