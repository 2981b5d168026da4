"""Takes the animals' cries from Debian's tuxpaint-stamps-default, trimmed and levelled.

The recordings are other people's work, so the build gathers them and they are never committed.
The package has no fly and no snake: tools/sounds synthesises those.
"""

import math
import subprocess
from array import array
from pathlib import Path
from typing import NamedTuple

STAMPS = Path("/usr/share/tuxpaint/stamps")

RATE = 44100
RUMBLE = 70  # Hz; below this there is only wind and handling noise.
FADE_IN = 0.005  # seconds
LOUDNESS = -18  # dBFS: a little under the spoken recordings.
CEILING = -2  # dBFS; an MP3 decodes to slightly higher peaks than it was given.
FRAME = RATE // 20
PAUSE = -20  # dB below the loudest frame

RAW_SAMPLES = f"--type f32 --rate {RATE} --channels 1 -".split()


class Cry(NamedTuple):
    """A stretch of a stamp's sound, in seconds. Shrill cries are made `softer`, in dB."""

    stamp: str
    start: float
    end: float
    fade_out: float = 0.05
    softer: float = 0


# A stamp's own sound is NAME.ogg; the NAME_desc*.ogg files beside it are people saying its name.
CRIES = {
    "bird": Cry("animals/birds/lark.ogg", 0.03, 1.8, softer=3),
    "camel": Cry("animals/mammals/camel/dromedary.ogg", 0.6, 3.2, fade_out=0.2),
    "cat": Cry("seasonal/halloween/blackcat.ogg", 0.15, 1.6, fade_out=0.2, softer=3),
    "chicken": Cry("animals/birds/hen.ogg", 0, 1.45),
    "cow": Cry("animals/mammals/bovines/cow.ogg", 0, 1.16),
    "dog": Cry("animals/mammals/dogs/dog.ogg", 0, 0.93),
    "duck": Cry("animals/birds/duck.ogg", 0.13, 2.62),
    "elephant": Cry("animals/mammals/elephant.ogg", 0.05, 1.95, fade_out=0.2, softer=1),
    "frog": Cry("animals/amphibians/frog.ogg", 0.13, 1.51, fade_out=0.03),
    "goat": Cry("animals/mammals/bovines/goat.ogg", 0, 0.7),
    "gorilla": Cry("animals/mammals/apes/gorilla.ogg", 0, 2.03, fade_out=0.4),
    "horse": Cry("animals/mammals/equines/horse.ogg", 0.49, 1.85, fade_out=0.15),
    "lion": Cry("animals/mammals/cats/lion.ogg", 0, 1.82, fade_out=0.4),
    "monkey": Cry("animals/mammals/apes/chimp.ogg", 0, 2.7, fade_out=0.15, softer=2),
    "mosquito": Cry("animals/insects/mosquito.ogg", 0.25, 2.75, fade_out=0.5, softer=3),
    "pig": Cry("animals/mammals/pig.ogg", 0, 0.555, fade_out=0.02),
    "rat": Cry("animals/mammals/rodents/mouse.ogg", 0.05, 1.18, softer=2),
    "sheep": Cry("animals/mammals/bovines/sheep.ogg", 0, 1.13, softer=2),
    "tiger": Cry("animals/mammals/cats/tiger.ogg", 2.98, 4.8, fade_out=0.3),
    "turkey": Cry("animals/birds/turkey.ogg", 0, 1.64),
    "vulture": Cry("animals/birds/vulture.ogg", 0.25, 2.4, fade_out=0.3),
}


def gather(folder: Path) -> list[Path]:
    """Writes each cry as `folder`/NAME.mp3 unless it is up to date, and returns all their paths.

    Raises FileNotFoundError if a stamp is missing.
    """
    folder.mkdir(parents=True, exist_ok=True)
    last_edit = Path(__file__).stat().st_mtime
    paths = [folder / f"{name}.mp3" for name in CRIES]
    for cry, path in zip(CRIES.values(), paths):
        if not path.exists() or path.stat().st_mtime <= last_edit:
            samples = _excerpt(cry)
            _encode(samples, _gain(samples, LOUDNESS - cry.softer), path)
    return paths


def _excerpt(cry: Cry) -> array:
    stamp = STAMPS / cry.stamp
    if not stamp.is_file():
        raise FileNotFoundError(f"{stamp} is missing: install tuxpaint-stamps-default")
    # Some stamps peak at full scale, and would clip in the filter unless turned down first.
    effects = (
        f"gain -6 highpass {RUMBLE} trim {cry.start} ={cry.end} fade h {FADE_IN} -0 {cry.fade_out}"
    )
    return array("f", _run(["sox", stamp, *RAW_SAMPLES, *effects.split()]))


def _gain(samples: array, loudness: float) -> float:
    """The dB that bring the sound, less its pauses, as near to `loudness` as its peaks allow."""
    frames = (samples[start : start + FRAME] for start in range(0, len(samples), FRAME))
    powers = [sum(sample * sample for sample in frame) / FRAME for frame in frames]
    pause = max(powers) * 10 ** (PAUSE / 10)
    sounding = [power for power in powers if power > pause]
    level = 10 * math.log10(sum(sounding) / len(sounding))
    peak = 20 * math.log10(max(map(abs, samples)))
    return min(loudness - level, CEILING - peak)


def _encode(samples: array, gain: float, path: Path) -> None:
    to_wave = f"--no-dither --type wav --bits 16 - gain {gain}".split()
    wave = _run(["sox", "-V1", *RAW_SAMPLES, *to_wave], samples.tobytes())
    # An interrupted build must not leave half a file that looks up to date.
    unfinished = path.with_suffix(".part")
    _run(["lame", "--quiet", "-V", "4", "--resample", str(RATE), "-", unfinished], wave)
    unfinished.replace(path)


def _run(command: list[str | Path], data: bytes = b"") -> bytes:
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout
