"""Encodes MP3 with LAME, and decodes it with libsndfile as the app does."""

import ctypes
import functools
import os
import subprocess
from array import array
from dataclasses import dataclass
from pathlib import Path

# The ID3 comment that tells our recordings from a person's.
SYNTHETIC_MARK = "Kavanti synthetic voice"
ID3_TAG_BYTES = 128

ENCODING = ("-m", "m", "--resample", "44.1", "-b", "64")

# Without one of these a file's length is only a guess, and may not be reached.
LENGTH_HEADERS = (b"Info", b"Xing")
SFM_READ = 0x10


class DecodeError(Exception):
    """The app could not play the file."""


@dataclass(frozen=True)
class Audio:
    samples: array  # 16-bit, channels interleaved
    rate: int


class _SoundInfo(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def encode(wav: Path, file: Path):
    tag = ("--id3v1-only", "--tc", SYNTHETIC_MARK)
    subprocess.run(["lame", "--quiet", *ENCODING, *tag, wav, file], check=True)


def is_synthetic(file: Path) -> bool:
    return SYNTHETIC_MARK.encode() in file.read_bytes()[-ID3_TAG_BYTES:]


def decode(file: Path) -> Audio:
    """All the samples of a file. Raises DecodeError if it is no sound, or is cut short."""
    library = _libsndfile()
    info = _SoundInfo()
    handle = library.sf_open(os.fsencode(file), SFM_READ, info)
    if not handle:
        raise DecodeError("it is not a sound file")
    try:
        samples = array("h", [0]) * (info.frames * info.channels)
        count = library.sf_read_short(handle, *samples.buffer_info())
    finally:
        library.sf_close(handle)
    states_its_length = any(header in file.read_bytes() for header in LENGTH_HEADERS)
    if count == 0 or (states_its_length and count < len(samples)):
        raise DecodeError("it is cut short")
    return Audio(samples[:count], info.rate)


@functools.cache
def _libsndfile() -> ctypes.CDLL:
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(_SoundInfo)]
    library.sf_open.restype = ctypes.c_void_p
    library.sf_read_short.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    library.sf_read_short.restype = ctypes.c_int64
    library.sf_close.argtypes = [ctypes.c_void_p]
    return library
