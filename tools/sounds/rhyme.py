"""The rhymes of the days and of the months: each name spoken on its cue, over a drum pattern.

A rhyme's animation turns its pages at a rate of its own, and shows each name's text on the name's
cue page. The voice says the name as the text appears, so a cue here is a page, counted from the
page on which the rhyme starts. The lessons hold the same pages and rates; change both together.
"""

from pathlib import Path
from typing import NamedTuple, Sequence

import numpy as np

from . import mp3
from .instruments import agogo, hand_drum, sekere, talking_drum
from .score import PULSES_PER_BAR, Part, play
from .track import Track
from .waves import Random, Signal, amplitude, samples

BEATS_PER_MINUTE = 120
PULSE = 60 / BEATS_PER_MINUTE / 3
BAR = PULSES_PER_BAR * PULSE

# One bar each. The talking drum's phrase follows the tones of "ọjọ́ méje", "seven days".
BELL = "     l  .  h  .  h  h  .  l  .  h  .  h  |"
SHAKER = "   X  .  x  X  .  x  X  .  x  X  x  x  |"
HAND_DRUM = "O  .  .  o  .  o  O  .  .  o  o  .  |"
TALKING = "  .  .  .  .  .  .  M  H  .  H  M  .  |"

# While a name is spoken the band steps back, and comes forward again after it.
UNDER_VOICE = -7  # dB
DUCK_RAMP = 0.12  # seconds
TAIL = 1.5  # seconds of drumming past the rhyme's last page, heard under the end jingle
SILENT = -50  # dBFS: what a recording holds after this, at its end, overlaps the next name unheard


class Cue(NamedTuple):
    page: int
    recording: str


class Rhyme(NamedTuple):
    first_page: int
    last_page: int
    pages_per_second: int
    cues: Sequence[Cue]


DAYS = Rhyme(
    first_page=19,
    last_page=345,
    pages_per_second=14,
    cues=(
        Cue(27, "sent4/sentD_05.mp3"),  # "There are seven days in a week."
        Cue(110, "weeks/sunday.mp3"),
        Cue(129, "weeks/monday.mp3"),
        Cue(147, "weeks/tuesday.mp3"),
        Cue(178, "weeks/wednesday.mp3"),
        Cue(219, "weeks/thursday.mp3"),
        Cue(254, "weeks/friday.mp3"),
        Cue(280, "weeks/saturday.mp3"),
    ),
)

MONTHS = Rhyme(
    first_page=25,
    last_page=336,
    pages_per_second=12,
    cues=tuple(
        Cue(page, f"months/{month}.mp3")
        for page, month in zip(
            (40, 60, 77, 110, 128, 145, 169, 195, 212, 240, 264, 286),
            ("jan feb mar apr may jun jul aug sep oct nov dec").split(),
        )
    ),
)


def days(random: Random, recordings: Path) -> Signal:
    return _perform(DAYS, random, recordings)


def months(random: Random, recordings: Path) -> Signal:
    return _perform(MONTHS, random, recordings)


def _seconds(rhyme: Rhyme, page: int) -> float:
    return (page - rhyme.first_page) / rhyme.pages_per_second


def _perform(rhyme: Rhyme, random: Random, recordings: Path) -> Signal:
    length = _seconds(rhyme, rhyme.last_page) + TAIL
    bars = int(np.ceil(length / BAR))
    band = Track(length)
    parts = (
        Part(hand_drum, -4, HAND_DRUM * bars),
        Part(talking_drum, -6, TALKING * bars),
        Part(agogo, -12, BELL * bars),
        Part(sekere, -9, SHAKER * bars),
    )
    play(band, parts, PULSE, random)
    drums = band.in_room(echo_level=-15, random=random)

    voice = np.zeros_like(drums)
    level = np.ones_like(drums)
    for cue in rhyme.cues:
        spoken = mp3.read(recordings / cue.recording)
        start = samples(_seconds(rhyme, cue.page))
        heard = np.flatnonzero(np.abs(spoken) > amplitude(SILENT))[-1]
        if start + heard > samples(_seconds(rhyme, _next_page(rhyme, cue))):
            raise SystemExit(f"{cue.recording} runs past the next cue: slow the rhyme's pages.")
        voice[start : start + len(spoken)] += spoken
        level[start : start + heard] = amplitude(UNDER_VOICE)

    # Eases the band down and up again around each name.
    ramp = np.hanning(2 * samples(DUCK_RAMP) + 1)
    level = np.convolve(np.pad(level, len(ramp) // 2, mode="edge"), ramp / ramp.sum(), "valid")
    return drums * level + voice


def _next_page(rhyme: Rhyme, cue: Cue) -> int:
    later = [each.page for each in rhyme.cues if each.page > cue.page]
    return min(later, default=rhyme.last_page)
