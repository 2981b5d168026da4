"""Writes every sound into the folder named on the command line."""

import argparse
import zlib
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

from . import animals, crowd, cues, mp3, rhyme, tune
from .mastering import loudness, master
from .waves import RATE, Random, Signal, decibels

SPEECH = -16  # The loudness of the spoken recordings, in dBFS.


class Sound(NamedTuple):
    path: str
    compose: Callable[[Random], Signal]
    loudness: float
    loops: bool = False


SOUNDS = (
    Sound("builtin/corkPop2.mp3", cues.menu_pop, SPEECH - 2),
    Sound("builtin/corkPop.mp3", cues.form_pop, SPEECH - 2),
    Sound("builtin/MatchSound.mp3", cues.right_answer, SPEECH - 1),
    Sound("builtin/MissSound.mp3", cues.wrong_answer, SPEECH - 3),
    Sound("builtin/gameEnd2.mp3", cues.end_jingle, SPEECH - 1),
    Sound("builtin/ZivSnd.mp3", cues.intro, SPEECH - 1),
    Sound("alarm.mp3", cues.countdown, SPEECH - 7),
    Sound("alphabet/default.mp3", cues.drum_tap, SPEECH - 5),
    Sound("numbers/default.mp3", cues.drum_tap, SPEECH - 5),
    Sound("effects/fly.mp3", animals.fly, SPEECH - 4),
    Sound("effects/snake.mp3", animals.snake, SPEECH - 7),
    Sound("cheers.mp3", crowd.cheers, SPEECH - 3, loops=True),
    # The app plays the music at a tenth of full volume.
    Sound("tit1_wvr.mp3", tune.music, SPEECH + 2, loops=True),
)


# The rhymes speak the names that the voice made, so they are made after it, from the same folder.
RHYMES = (
    ("weeks/rhyme.mp3", rhyme.days),
    ("months/rhyme.mp3", rhyme.months),
)


def make(sound: Sound, folder: Path) -> None:
    # A seed of its own for each sound, so that changing one leaves the other files as they are.
    random = np.random.default_rng(zlib.crc32(sound.path.encode()))
    signal = master(sound.compose(random), sound.loudness)
    mp3.write(signal, folder / sound.path)

    heard = mp3.read(folder / sound.path)
    peak = np.abs(heard).max()
    if peak >= 1:
        raise SystemExit(f"{sound.path} clips once decoded: make it quieter.")
    if sound.loops and len(heard) != len(signal):
        raise SystemExit(f"{sound.path} would not loop: {len(heard)} samples, not {len(signal)}.")
    print(
        f"{sound.path:24}{len(heard) / RATE:7.2f} s"
        f"  loudness {loudness(heard):5.1f} dBFS  peak {decibels(peak):5.1f} dBFS"
    )


def main() -> None:
    parser = argparse.ArgumentParser(prog="sounds", description=__doc__)
    parser.add_argument("folder", type=Path)
    folder = parser.parse_args().folder
    rhymes = (Sound(path, partial(compose, recordings=folder), SPEECH) for path, compose in RHYMES)
    for sound in (*SOUNDS, *rhymes):
        make(sound, folder)


if __name__ == "__main__":
    main()
