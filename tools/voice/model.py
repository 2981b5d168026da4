"""Asks the HTS voice model for spectra, and fits them to our timing."""

import subprocess
import tempfile
from itertools import pairwise
from pathlib import Path

import numpy as np

from .frames import BIN_HZ, DB_PER_NEPER, NYQUIST_HZ, at_level_of
from .labels import MODEL_PAUSE, TICKS_PER_MS, Unit, label_file, model_units
from .timing import FRAME_MS, Phone

# From Debian's festvox-ca-ona-hts, with the size and frequency warping of its mel cepstra.
VOICE = Path("/usr/share/festival/voices/catalan/upc_ca_ona_hts/hts/upc_ca_ona.htsvoice")
CEPSTRUM_SIZE = 25
WARPING = 0.42

SPEAKING_RATE = 0.85
FORMANT_SHARPENING = 1.4  # the model is an average of many vowels, which flattens their peaks

EDGE_SHARE = 0.38  # of each end of a unit, which keeps its natural speed
# The model lets a vowel die away before a pause. We draw out this part of it instead, and
# hurry through the rest in the last few frames.
FULL_VOWEL_FROM, FULL_VOWEL_TO = 0.3, 0.65
DYING_FRAMES = 8


def model_spectra(phones: list[Phone]) -> np.ndarray:
    """One spectral envelope in dB for every frame of the phones."""
    units = model_units(phones)
    cepstra, spans = _run_engine(label_file(units))
    sources = _source_frames(units, spans)
    model_frames = np.arange(len(cepstra))
    cepstra = np.column_stack([np.interp(sources, model_frames, track) for track in cepstra.T])

    sharpened = cepstra.copy()
    sharpened[:, 2:] *= FORMANT_SHARPENING  # the first two hold only level and slope
    return at_level_of(_envelopes(sharpened), _envelopes(cepstra))


def _run_engine(labels: str) -> tuple[np.ndarray, list[tuple[int, int]]]:
    """The mel cepstra at the model's own pace, and the frames that each unit took."""
    with tempfile.TemporaryDirectory() as folder:
        voice, label, times, cepstra = (
            Path(folder, name) for name in ("voice", "label", "times", "cepstra")
        )
        label.write_text(labels)
        # Global variance distorts short utterances, and only the voice file can turn it off.
        voice.write_bytes(VOICE.read_bytes().replace(b"USE_GV[MCP]:1", b"USE_GV[MCP]:0", 1))
        options = ["-m", voice, "-r", str(SPEAKING_RATE), "-od", times, "-om", cepstra]
        subprocess.run(["hts_engine", *options, label], check=True)
        spans = [
            tuple(round(int(ticks) / (TICKS_PER_MS * FRAME_MS)) for ticks in line.split()[:2])
            for line in times.read_text().splitlines()
        ]
        return np.fromfile(cepstra, np.float32).reshape(-1, CEPSTRUM_SIZE).astype(float), spans


def _source_frames(units: list[Unit], spans: list[tuple[int, int]]) -> np.ndarray:
    """The model's frame for each of ours. Only middles stretch, so bursts stay crisp."""
    anchors = []  # (our frame, the model's frame)
    start = 0
    for (unit, following), (first, last) in zip(pairwise([*units, None]), spans, strict=True):
        length, natural_length = unit.length_ms // FRAME_MS, last - first
        end = start + length
        edge = EDGE_SHARE * min(length, natural_length)
        anchors.append((start, first))
        if unit.phone.is_nucleus and following.name == MODEL_PAUSE:
            anchors.append((start + edge, first + min(edge, FULL_VOWEL_FROM * natural_length)))
            anchors.append((end - DYING_FRAMES, first + FULL_VOWEL_TO * natural_length))
        else:
            anchors += [(start + edge, first + edge), (end - edge, last - edge)]
        start = end
    anchors.append((start, spans[-1][1]))
    return np.interp(np.arange(start), *zip(*anchors))


def _envelopes(cepstra: np.ndarray) -> np.ndarray:
    angle = np.pi * BIN_HZ / NYQUIST_HZ
    warped = angle + 2 * np.arctan(WARPING * np.sin(angle) / (1 - WARPING * np.cos(angle)))
    return DB_PER_NEPER * cepstra @ np.cos(np.outer(np.arange(CEPSTRUM_SIZE), warped))
