"""Writes MP3 files with LAME, and reads them back with the decoder that the app uses."""

import ctypes
import io
import subprocess
import wave
from pathlib import Path

import numpy as np

from .waves import RATE, Signal

# LAME's header records the padding that it adds, and the decoder takes exactly that off again.
ENCODER = "lame --quiet --noreplaygain -V 2 -".split()
SFM_READ = 0x10


class _SoundInfo(ctypes.Structure):
    """libsndfile's SF_INFO."""

    _fields_ = [("frames", ctypes.c_int64)] + [
        (name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable")
    ]


def write(signal: Signal, path: Path) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(signal * np.iinfo(np.int16).max).astype(np.int16)
    uncompressed = io.BytesIO()
    with wave.open(uncompressed, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(pcm.itemsize)
        writer.setframerate(RATE)
        writer.writeframes(pcm.tobytes())
    subprocess.run([*ENCODER, path], input=uncompressed.getvalue(), check=True)


def read(path: Path) -> Signal:
    sndfile = ctypes.CDLL("libsndfile.so.1")
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_read_double.restype = ctypes.c_int64

    info = _SoundInfo()
    file = ctypes.c_void_p(sndfile.sf_open(bytes(path), SFM_READ, ctypes.byref(info)))
    if not file:
        raise OSError(f"libsndfile cannot decode {path}")
    signal = np.zeros(info.frames * info.channels)
    count = sndfile.sf_read_double(file, signal.ctypes, ctypes.c_int64(len(signal)))
    sndfile.sf_close(file)
    return signal[:count]
