"""gather_assets.py FOLDER: makes FOLDER hold exactly what the app loads at run time.

That is our own assets, and what we take from others: letters, everyday pictures and animal cries.
Only what has changed is written, so a second run takes a moment.
"""

import json
import shutil
import sys
from pathlib import Path

import cries

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
BORROWED_PICTURES = ASSETS / "pictures" / "noto.txt"
PICTURE_SET = ROOT / "node_modules" / "@iconify-json" / "noto" / "icons.json"
FONTS = [
    Path("/usr/share/fonts/truetype/andika") / name
    for name in ("Andika-Regular.ttf", "Andika-Bold.ttf")
]


def fingerprint(file: Path) -> tuple[int, int]:
    status = file.stat()
    return status.st_size, status.st_mtime_ns


def copy(source: Path, target: Path) -> Path:
    if not target.exists() or fingerprint(target) != fingerprint(source):
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source, target)
    return target


def own_assets(folder: Path) -> list[Path]:
    return [
        copy(file, folder / file.relative_to(ASSETS))
        for file in ASSETS.rglob("*")
        if file.is_file() and file != BORROWED_PICTURES
    ]


def borrowed_pictures(folder: Path) -> list[Path]:
    lines = BORROWED_PICTURES.read_text(encoding="utf-8").splitlines()
    targets = [folder / f"{name}.svg" for name in lines if name and not name.startswith("#")]
    changed = PICTURE_SET.stat().st_mtime
    stale = [file for file in targets if not file.exists() or file.stat().st_mtime < changed]
    if stale:
        folder.mkdir(parents=True, exist_ok=True)
        icons = json.loads(PICTURE_SET.read_text(encoding="utf-8"))["icons"]
        for file in stale:
            if file.stem not in icons:
                sys.exit(f"{BORROWED_PICTURES}: the picture set has no {file.stem}")
            file.write_text(
                '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
                f' viewBox="0 0 128 128">{icons[file.stem]["body"]}</svg>',
                encoding="utf-8",
            )
    return targets


def gather(folder: Path) -> None:
    wanted = {
        *own_assets(folder),
        *(copy(font, folder / "fonts" / font.name) for font in FONTS),
        *borrowed_pictures(folder / "pictures" / "noto"),
        *cries.gather(folder / "sounds" / "effects"),
    }
    for file in folder.rglob("*"):
        if file.is_file() and file not in wanted:
            file.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        gather(Path(sys.argv[1]))
    except FileNotFoundError as error:
        sys.exit(f"{error}\nRun ./run or ./check, which install what is missing.")
