"""Clicks, answers and jingles. They keep to the music's key, since some are heard over it."""

from .instruments import (
    agidigbo,
    agogo,
    cork,
    hand_drum,
    marimba,
    sekere,
    talking_drum,
    thumb_piano,
)
from .score import Part, play
from .track import Track
from .waves import Random, Signal


def menu_pop(random: Random) -> Signal:
    return cork("G5", random)


def form_pop(random: Random) -> Signal:
    return cork("C5", random)


def drum_tap(random: Random) -> Signal:
    return hand_drum("o", random)


def right_answer(random: Random) -> Signal:
    parts = (
        Part(thumb_piano, 0, "C5 E5 G5 C6+E6"),
        Part(marimba, -7, "   C4 .  .  G4"),
        Part(sekere, -8, "    .  .  .  X"),
    )
    return _perform(parts, pulse=0.075, seconds=1.1, random=random)


def wrong_answer(random: Random) -> Signal:
    """Two soft falling notes: "oh-oh", never a buzzer."""
    parts = (
        Part(marimba, 0, "       C5 A4"),
        Part(talking_drum, -6, " .  HM"),
    )
    return _perform(parts, pulse=0.2, seconds=0.9, random=random)


def countdown(random: Random) -> Signal:
    """A clock's tick-tock through a question's last four seconds, doubling its pace halfway."""
    parts = (
        Part(agogo, -3, "  h  .  l  .  h  .  l  .  h  l  h  l  |  h  l"),
        Part(marimba, -6, "C5 .  G4 .  C5 .  G4 .  C5 .  G4 .  |  C5 ."),
    )
    return _perform(parts, pulse=0.25, seconds=3.8, random=random)


def end_jingle(random: Random) -> Signal:
    parts = (
        Part(marimba, 0, "      G4 .  C5 E5 .  G5 A5 .  G5 E5 G5 A5 |  E5+C6"),
        Part(thumb_piano, -8, " E4 .  .  G4 .  .  C5 .  .  D5 .  .  |  C5+G5"),
        Part(agidigbo, -5, "    C3 .  .  .  .  .  F3 .  .  G3 .  .  |  C3"),
        Part(talking_drum, -4, ".  .  .  LH .  .  .  .  .  H  M  L  |  LH"),
        Part(agogo, -13, "      l  .  h  .  h  h  .  l  .  h  .  h  |  h"),
        Part(sekere, -8, "      X  .  x  X  .  x  X  .  x  X  x  x  |  ~+X"),
    )
    return _perform(parts, pulse=0.125, seconds=3, random=random)


def intro(random: Random) -> Signal:
    """The drum calls alone, the band joins it, and a chord rings out under the title at 3 s."""
    parts = (
        Part(talking_drum, 2, "LH . . H . M LH . . H . M | HL . .  M  .  H  LH"),
        Part(hand_drum, -7, "  O  . . . . . O  . . . . . | O  . .  o  .  o  O"),
        Part(agogo, -12, "     .  . . . . . .  l . h . h | l  . h  .  h  h  l"),
        Part(sekere, -8, "     .  . . . . . X  . x X . x | X  . x  X  x  x  ~+X"),
        Part(agidigbo, -5, "   .  . . . . . .  . . . . . | G2 . .  .  .  .  C3"),
        Part(marimba, -2, "    .  . . . . . .  . . . . . | G4 . C5 D5 E5 G5 E5+C6"),
        Part(thumb_piano, -7, ".  . . . . . .  . . . . . | .  . .  .  .  .  C5+G5 . . E5 G5 C6"),
    )
    return _perform(parts, pulse=1 / 6, seconds=5.2, random=random)


def _perform(parts: tuple[Part, ...], pulse: float, seconds: float, random: Random) -> Signal:
    track = Track(seconds)
    play(track, parts, pulse, random)
    return track.in_room(echo_level=-15, random=random)
