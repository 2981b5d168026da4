"""What the throat and lips do in each consonant: voicing, hiss and closure. Lengths are frames."""

import numpy as np

from .frames import BIN_HZ, level, smooth
from .timing import PAUSE, Phone

VOICELESS = ("f", "h", "k", "p", "s", "ṣ", "t", PAUSE)
ASPIRATION_FRAMES = {"t": 4, "k": 6}  # the start of the next vowel is breathed

# Parts of a consonant, as slices of its frames.
HUMMED = {  # the mouth is shut and the voice hums behind it
    "b": slice(2, -4),
    "d": slice(2, -4),
    "g": slice(2, -4),
    "gb": slice(2, -4),
    "j": slice(1, 11),
    "p": slice(-6, -1),
}
HISSED = {"d": slice(-4, None), "g": slice(-4, None), "j": slice(11, None)}
# p is k and p at once: one silent closure, with voicing just before the lips open.
SILENT = {"p": slice(3, -6)}
VOICED_EARLY = {"p": slice(-6, None)}

HUM_LEVEL_DB = 42
HUM_CORNER_HZ = 260
HUM_DB_PER_OCTAVE = -32
HUM_FLOOR_DB = -55
SILENCING_DB = -50

BLEND_FRAMES = 3


def aspiration(phone: Phone) -> slice:
    """The frames after a phone that it makes breathy; none for most."""
    return slice(phone.frames.stop, phone.frames.stop + ASPIRATION_FRAMES.get(phone.name, 0))


def voicing(phones: list[Phone]) -> np.ndarray:
    """How voiced each frame is, from 0 to 1."""
    voiced = np.zeros(phones[-1].frames.stop)
    for phone in phones:
        voiced[phone.frames] = phone.name not in VOICELESS
    for phone in phones:
        voiced[aspiration(phone)] = 0
        if phone.name in VOICED_EARLY:
            voiced[phone.frames][VOICED_EARLY[phone.name]] = 1
    return smooth(voiced, BLEND_FRAMES)


def hiss(phones: list[Phone]) -> np.ndarray:
    """How much friction each voiced frame has, from 0 to 1."""
    return _track(phones, HISSED)


def close_stops(spectra: np.ndarray, phones: list[Phone]) -> np.ndarray:
    """Replaces the closure of each stop with a hum or with silence."""
    octaves = np.log2(np.maximum(BIN_HZ, HUM_CORNER_HZ) / HUM_CORNER_HZ)
    hum = np.maximum(HUM_DB_PER_OCTAVE * octaves, HUM_FLOOR_DB)
    hum += HUM_LEVEL_DB - level(hum)
    hummed = _track(phones, HUMMED)[:, None]
    return spectra * (1 - hummed) + hum * hummed + SILENCING_DB * _track(phones, SILENT)[:, None]


def _track(phones: list[Phone], parts: dict[str, slice]) -> np.ndarray:
    """1 in the given parts of consonants and 0 elsewhere, with soft edges."""
    track = np.zeros(phones[-1].frames.stop)
    for phone in phones:
        if phone.name in parts:
            track[phone.frames][parts[phone.name]] = 1
    return smooth(track, BLEND_FRAMES)
