"""Turns written tones into pitch. Pitches here are in semitones from the mid tone."""

from itertools import groupby

import numpy as np

from .frames import smooth
from .spelling import Tone
from .timing import FRAME_MS, PAUSE, Phone
from .tones import MID_TONE_HZ

PITCH = {Tone.LOW: -3.5, Tone.MID: 0.0, Tone.HIGH: 3.5}

# High after low is a rise and low after high is a fall: they start near the tone before.
GLIDE_START = {(Tone.LOW, Tone.HIGH): -2.5, (Tone.HIGH, Tone.LOW): 2.5}
HIGH_BEFORE_LOW_RAISE = 0.6
FINAL_LOW_RAISE = 0.5  # a low that ends a phrase starts a little higher, then falls away
FINAL_LOW_END = -6.5

# Added to the start and end of a level tone, because a flat pitch sounds sung.
TILT = {Tone.LOW: (0.15, -0.2), Tone.MID: (0.15, -0.2), Tone.HIGH: (-0.25, 0.15)}

# Each rise from low to high lowers the rest of the phrase, but never so far as to blur tones.
DOWNDRIFT_STEP = -0.3
DOWNDRIFT_LIMIT = -0.9

# Shares of a nucleus: where its tone starts, is reached, and gives way to the next.
START_AFTER_CONSONANT = 0.08
START_AFTER_VOWEL = 0.22
REACHED = 0.7
FINAL_LOW_REACHED = 0.9
HELD_UNTIL = 0.92

SMOOTHING_FRAMES = 7
WOBBLE_SIZE = 0.2
WOBBLE_FRAMES = 11
WOBBLE_SEED = 2


def pitch_hz(phones: list[Phone]) -> np.ndarray:
    """The pitch of every frame."""
    targets = []
    for is_pause, phrase in groupby(phones, key=lambda phone: phone.name == PAUSE):
        if not is_pause:
            targets += _targets([phone for phone in phrase if phone.is_nucleus])
    count = phones[-1].frames.stop
    contour = np.interp((np.arange(count) + 0.5) * FRAME_MS, *zip(*targets))
    wobble = smooth(np.random.RandomState(WOBBLE_SEED).standard_normal(count), WOBBLE_FRAMES)
    return MID_TONE_HZ * 2 ** ((smooth(contour, SMOOTHING_FRAMES) + WOBBLE_SIZE * wobble) / 12)


def _targets(nuclei: list[Phone]) -> list[tuple[float, float]]:
    """The (ms, pitch) points that one phrase passes through."""
    tones = [None, *(nucleus.syllable.tone for nucleus in nuclei), None]
    targets = []
    drift = 0.0
    for place, nucleus in enumerate(nuclei):
        before, tone, after = tones[place : place + 3]
        if (before, tone) == (Tone.LOW, Tone.HIGH) and place > 1:
            drift = max(drift + DOWNDRIFT_STEP, DOWNDRIFT_LIMIT)
        start, end = _start_and_end(before, tone, after)
        starts_at = START_AFTER_CONSONANT if nucleus.syllable.onset else START_AFTER_VOWEL
        reached_at = FINAL_LOW_REACHED if (tone, after) == (Tone.LOW, None) else REACHED
        targets += [
            (nucleus.time_at(starts_at), start + drift),
            (nucleus.time_at(reached_at), end + drift),
            (nucleus.time_at(HELD_UNTIL), end + drift),
        ]
    return targets


def _start_and_end(before: Tone | None, tone: Tone, after: Tone | None) -> tuple[float, float]:
    pitch = PITCH[tone]
    if (tone, after) == (Tone.HIGH, Tone.LOW):
        pitch += HIGH_BEFORE_LOW_RAISE
    if (tone, after) == (Tone.LOW, None):
        start = pitch if before is Tone.LOW else pitch + FINAL_LOW_RAISE
        return GLIDE_START.get((before, tone), start), FINAL_LOW_END
    if (before, tone) in GLIDE_START:
        return GLIDE_START[before, tone], pitch
    start_tilt, end_tilt = TILT[tone]
    return pitch + start_tilt, pitch + end_tilt
