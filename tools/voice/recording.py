"""From a text to a measured MP3."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

from . import mp3
from .frames import RATE
from .mastering import master
from .measuring import Measures, measure
from .spelling import SpellingError, phrases
from .synthesis import synthesise
from .timing import time_phones
from .wav import write_wav


class Refusal(Exception):
    """The text could not be said, or came out wrong."""


@dataclass(frozen=True)
class Recording:
    mp3: bytes
    measures: Measures


def record(text: str) -> Recording:
    """Says the text and listens to the result. Raises Refusal unless it is fit to be heard."""
    try:
        phones = time_phones(phrases(text))
    except SpellingError as error:
        raise Refusal(f"cannot say {text!r}: {error}") from error
    samples, cut_ms = master(synthesise(phones))

    with tempfile.TemporaryDirectory() as folder:
        wav, file = Path(folder, "speech.wav"), Path(folder, "speech.mp3")
        write_wav(wav, samples, RATE)
        mp3.encode(wav, file)
        measures = measure(file, phones, cut_ms)
        if objections := measures.objections():
            raise Refusal(f"{text!r} came out wrong: {'; '.join(objections)}")
        return Recording(file.read_bytes(), measures)
