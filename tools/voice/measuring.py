"""Measures a finished MP3 as the app will decode it."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from . import mp3
from .timing import Phone
from .tones import HeardSyllable, hear
from .wav import FULL_SCALE, write_wav

PITCH_SCRIPT = Path(__file__).with_name("pitch.praat")

WINDOW_MS = 10
AUDIBLE_DBFS = -45
SPEECH_RANGE_DB = 15  # windows this near the loudest are the voiced part
SILENCE_DBFS = -120

QUIETEST_DBFS, LOUDEST_DBFS = -18.5, -15.5
HIGHEST_PEAK_DBFS = -0.3
LONGEST_LEAD_IN_MS = 90
SHORTEST_TAIL_MS = 100


@dataclass(frozen=True)
class Measures:
    loudness_dbfs: float
    peak_dbfs: float
    lead_in_ms: int
    tail_ms: int
    syllables: list[HeardSyllable]

    def objections(self) -> list[str]:
        """Why a child should not hear this recording; nothing if it is fit."""
        found = [str(heard) for heard in self.syllables if not heard.agrees]
        if not QUIETEST_DBFS <= self.loudness_dbfs <= LOUDEST_DBFS:
            found.append(f"its loudness is {self.loudness_dbfs:.1f} dBFS")
        if self.peak_dbfs > HIGHEST_PEAK_DBFS:
            found.append("it clips")
        if self.lead_in_ms > LONGEST_LEAD_IN_MS:
            found.append(f"it starts with {self.lead_in_ms} ms of silence")
        if self.tail_ms < SHORTEST_TAIL_MS:
            found.append("its end is cut off")
        return found


def measure(file: Path, phones: list[Phone], cut_ms: float) -> Measures:
    """The phones, less the time cut from the start, say where to listen for each syllable."""
    audio = mp3.decode(file)
    samples = np.array(audio.samples) / FULL_SCALE
    window = audio.rate * WINDOW_MS // 1000
    powers = (samples[: len(samples) // window * window].reshape(-1, window) ** 2).mean(axis=1)
    levels = _dbfs(powers)
    audible = np.flatnonzero(levels > AUDIBLE_DBFS)
    track = [(ms + cut_ms, hz) for ms, hz in _pitch_track(samples, audio.rate)]
    return Measures(
        loudness_dbfs=_dbfs(powers[levels > levels.max() - SPEECH_RANGE_DB].mean()),
        peak_dbfs=_dbfs((samples**2).max()),
        lead_in_ms=WINDOW_MS * audible[0],
        tail_ms=WINDOW_MS * (len(levels) - 1 - audible[-1]),
        syllables=hear(phones, track),
    )


def _dbfs(power):
    return 10 * np.log10(power + 10 ** (SILENCE_DBFS / 10))


def _pitch_track(samples: np.ndarray, rate: int) -> list[tuple[float, float]]:
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder, "decoded.wav")
        write_wav(wav, samples, rate)
        command = ["praat_nogui", "--no-pref-files", "--run", PITCH_SCRIPT, wav]
        output = subprocess.check_output(command, text=True)
    return [tuple(map(float, line.split())) for line in output.splitlines()]
