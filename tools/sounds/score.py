"""Plays written parts.

A part is a text with one word for each pulse: "." is a rest, "C4+E4" is two strokes at once, and
any other word is a stroke as its instrument names it. "|" ends a bar of twelve pulses.
"""

from typing import Iterable, NamedTuple

from .instruments import Instrument
from .track import Track
from .waves import Random, amplitude

PULSES_PER_BAR = 12

# No player is exact, and a loop that is soon tires the ear.
MOST_LATE = 0.004
MOST_SOFTENED = 2  # dB


class Part(NamedTuple):
    instrument: Instrument
    level: float  # dB
    text: str


def pulses(text: str) -> list[str]:
    """The words of a part. Only what follows the last bar line may be short of a full bar."""
    *bars, remainder = (bar.split() for bar in text.split("|"))
    for bar in bars:
        if len(bar) != PULSES_PER_BAR:
            raise ValueError(f"a bar of {len(bar)} pulses: {' '.join(bar)}")
    return [word for bar in (*bars, remainder) for word in bar]


def play(track: Track, parts: Iterable[Part], pulse: float, random: Random) -> None:
    """Adds the parts to the track, together from its start. A pulse lasts `pulse` seconds."""
    for part in parts:
        for count, word in enumerate(pulses(part.text)):
            if word == ".":
                continue
            for stroke in word.split("+"):
                start = count * pulse + random.uniform(0, MOST_LATE) if count else 0
                level = part.level - random.uniform(0, MOST_SOFTENED)
                track.add(amplitude(level) * part.instrument(stroke, random), start)
