"""Reads the course tables, assets/course/*.tsv."""

import re
from dataclasses import dataclass
from pathlib import Path

COLUMNS = ("sound", "yoruba", "en", "po", "sp", "picture", "spoken")

# Recordings are written and removed by this name, so it must not lead out of assets/sounds.
SOUND_NAME = re.compile(r"(\w[\w-]*/)*\w[\w-]*\.mp3", re.ASCII)


@dataclass(frozen=True)
class Row:
    table: Path
    line: int
    sound: str
    yoruba: str
    en: str
    po: str
    sp: str
    picture: str
    spoken: str

    @property
    def said(self) -> str:
        """What the row's recording says."""
        return self.spoken or self.yoruba

    def fault(self, what: str) -> str:
        """A message that leads the reader to this row."""
        return f"{self.table}:{self.line}: {self.sound}: {what}"


def read_course(assets: Path) -> tuple[dict[str, Row], list[str]]:
    """The rows by sound, and a message for each table or line that had to be left out."""
    tables = sorted((assets / "course").glob("*.tsv"))
    rows = {}
    faults = [] if tables else [f"{assets / 'course'}: there are no tables"]
    for table in tables:
        for row in _read_table(table, faults):
            if not SOUND_NAME.fullmatch(row.sound):
                faults.append(row.fault("sound must be a name like animals/dog.mp3"))
            elif first := rows.get(row.sound):
                faults.append(row.fault(f"already named at {first.table}:{first.line}"))
            else:
                rows[row.sound] = row
    return rows, faults


def _read_table(table: Path, faults: list[str]) -> list[Row]:
    try:
        header, *lines = table.read_text(encoding="utf-8").removesuffix("\n").split("\n")
    except UnicodeDecodeError as error:
        line = error.object[: error.start].count(b"\n") + 1
        faults.append(f"{table}:{line}: the table is not UTF-8")
        return []
    if tuple(header.split("\t")) != COLUMNS:
        faults.append(f"{table}:1: the header must be, with tabs: {' '.join(COLUMNS)}")
        return []

    rows = []
    for number, line in enumerate(lines, start=2):
        cells = line.split("\t")
        if len(cells) == len(COLUMNS):
            rows.append(Row(table, number, *cells))
        else:
            faults.append(f"{table}:{number}: {cells[0]}: {len(cells)} cells, not {len(COLUMNS)}")
    return rows
