"""Judges measured pitch against written tones, knowing nothing of the melody that was planned."""

import math
import statistics
from dataclasses import dataclass

from .spelling import Syllable, Tone
from .timing import Phone

MID_TONE_HZ = 190

# In semitones from the mid tone. A pitch between two bands is unclear, and so is no tone.
BANDS = {Tone.LOW: (-8.0, -2.0), Tone.MID: (-1.5, 1.0), Tone.HIGH: (2.0, 6.0)}

# A tone may start where the one before left off, so it is judged by where it arrives.
JUDGED_FROM, JUDGED_TO = 0.6, 0.9
LEAST_VOICED_POINTS = 4


@dataclass(frozen=True)
class HeardSyllable:
    syllable: Syllable
    semitones: float | None  # None if it had no pitch

    @property
    def agrees(self) -> bool:
        lowest, highest = BANDS[self.syllable.tone]
        return self.semitones is not None and lowest <= self.semitones <= highest

    def __str__(self):
        pitch = "no pitch" if self.semitones is None else f"{self.semitones:+.1f} semitones"
        return f"{self.syllable} is written {self.syllable.tone.value} but has {pitch}"


def hear(phones: list[Phone], pitch_track: list[tuple[float, float]]) -> list[HeardSyllable]:
    """Each syllable's pitch, from the (ms, Hz) points at which the sound was voiced."""
    heard = []
    for phone in phones:
        if phone.is_nucleus:
            start, end = phone.time_at(JUDGED_FROM), phone.time_at(JUDGED_TO)
            pitches = [hz for ms, hz in pitch_track if start <= ms <= end]
            semitones = None
            if len(pitches) >= LEAST_VOICED_POINTS:
                semitones = 12 * math.log2(statistics.median(pitches) / MID_TONE_HZ)
            heard.append(HeardSyllable(phone.syllable, semitones))
    return heard
