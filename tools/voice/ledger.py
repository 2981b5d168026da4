"""assets/sounds/recordings.tsv: the text that each recording was made from."""

from collections.abc import Iterable
from pathlib import Path

from . import mp3
from .tables import SOUND_NAME, Row

FILE_NAME = "recordings.tsv"
HEADER = "sound\ttext"


class Ledger:
    """Knows which recordings of a sounds folder are out of date."""

    def __init__(self, sounds: Path):
        self.sounds = sounds
        self.path = sounds / FILE_NAME
        self.texts: dict[str, str] = {}
        if self.path.exists():
            for line in self.path.read_text(encoding="utf-8").splitlines():
                sound, _, text = line.partition("\t")
                # The header and any damaged line fall out here; a lost entry is simply remade.
                if SOUND_NAME.fullmatch(sound):
                    self.texts[sound] = text

    def to_remake(self, rows: Iterable[Row], *, everything: bool = False) -> list[Row]:
        """The rows whose text changed or whose file is missing.

        `everything` adds the synthetic recordings that are up to date, but never a person's.
        """

        def is_due(row):
            file = self.sounds / row.sound
            if self.texts.get(row.sound) != row.said or not file.exists():
                return True
            return everything and mp3.is_synthetic(file)

        return [row for row in rows if is_due(row)]

    def store(self, row: Row, recording: bytes):
        """Puts a new recording in its place."""
        file = self.sounds / row.sound
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(recording)
        self.texts[row.sound] = row.said
        self._save()

    def orphans(self, rows: Iterable[Row]) -> list[str]:
        """The recordings whose row is gone. Sounds that the voice never made are not its own."""
        return sorted(self.texts.keys() - {row.sound for row in rows})

    def remove(self, sound: str):
        (self.sounds / sound).unlink(missing_ok=True)
        del self.texts[sound]
        self._save()

    def _save(self):
        """Swaps the file whole and after every change, so an interrupted run loses nothing."""
        lines = [HEADER, *(f"{sound}\t{text}" for sound, text in sorted(self.texts.items()))]
        draft = self.path.with_suffix(".new")
        draft.write_text("\n".join(lines) + "\n", encoding="utf-8")
        draft.replace(self.path)
