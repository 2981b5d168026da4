"""Sets how loud each phone is beside the others. Levels are in dB on the model's own scale."""

import numpy as np

from .consonants import aspiration
from .frames import level, smooth
from .spelling import SYLLABIC_NASAL
from .timing import PAUSE, Phone

NUCLEUS_DB = {
    "a": 63, "ẹ": 63, "ọ": 63, "e": 62, "o": 62, "i": 60.5, "u": 60.5, SYLLABIC_NASAL: 59,
}
NUCLEUS_EDGE_FRAMES = 5
TYPICAL_PERCENTILE = 70
FLATTENING = 0.3  # the share of a vowel's own swell and decay that is taken out

# These follow the vowels around them. Any other would become a splutter beside a faint vowel.
VOWEL_LIKE = ("h", "l", "m", "n", "r", "w", "y")
MOST_EXTRA_LIFT_DB = 2

CONSONANT_GAIN_DB = {"f": 3, "k": 3, "s": 3, "ṣ": 3, "t": 3, "h": -12, "r": -5}
ASPIRATION_GAIN_DB = -13
BLEND_FRAMES = 7

FADE_IN = np.sin(np.linspace(0, np.pi / 2, 9)) ** 2
FADE_OUT = np.cos(np.linspace(0, np.pi / 2, 24)) ** 1.5
SILENCE = 1e-5


def balance(spectra: np.ndarray, phones: list[Phone]) -> np.ndarray:
    """Evens out the vowels and holds each to its end, so that every tone is heard."""
    gain = np.zeros(len(spectra))
    for phone in phones:
        gain[phone.frames] += CONSONANT_GAIN_DB.get(phone.name, 0)
        gain[aspiration(phone)] += ASPIRATION_GAIN_DB
    return spectra + smooth(_lift(level(spectra), phones) + gain, BLEND_FRAMES)[:, None]


def fade_at_pauses(spectra: np.ndarray, phones: list[Phone]) -> np.ndarray:
    """Silences the pauses, and leads into and out of them without a click."""
    amplitude = np.ones(len(spectra))
    for phone in phones:
        if phone.name != PAUSE:
            continue
        pause = phone.frames
        amplitude[pause] = 0
        if phone is not phones[0]:
            amplitude[pause.start - len(FADE_OUT) : pause.start] = FADE_OUT
        if phone is not phones[-1]:
            amplitude[pause.stop : pause.stop + len(FADE_IN)] = FADE_IN
    return spectra + 20 * np.log10(amplitude + SILENCE)[:, None]


def _lift(levels: np.ndarray, phones: list[Phone]) -> np.ndarray:
    """The dB to add to each frame to bring the nuclei to their levels."""
    frames = np.arange(len(levels))
    middles, lifts = [], []
    for phone in phones:
        if phone.is_nucleus:
            middle = frames[phone.frames][NUCLEUS_EDGE_FRAMES:-NUCLEUS_EDGE_FRAMES]
            typical = np.percentile(levels[phone.frames], TYPICAL_PERCENTILE)
            middles.extend(middle)
            lifts.extend(NUCLEUS_DB[phone.name] - typical - FLATTENING * (levels[middle] - typical))

    lift = np.interp(frames, middles, lifts)
    limit = np.median(lifts) + MOST_EXTRA_LIFT_DB
    for phone in phones:
        if not phone.is_nucleus and phone.name not in VOWEL_LIKE:
            lift[phone.frames] = np.minimum(lift[phone.frames], limit)
    return lift
