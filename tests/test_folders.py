"""A folder of src/ includes only from itself and from the folders it stands on."""

import re
import unittest
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [
    {"stage"}, {"sound"}, {"platform"}, {"course"}, {"kit"}, {"gallery"}, {"lessons", "games"},
    {"shell"},
]


class Folders(unittest.TestCase):
    def test_includes_point_downwards(self):
        beneath = set()
        for layer in LAYERS:
            for folder in layer:
                for file in (SOURCES / folder).rglob("*.*"):
                    used = set(re.findall(r'#include "(\w+)/', file.read_text(encoding="utf-8")))
                    self.assertLessEqual(used, beneath | {folder}, file)
            beneath |= layer


if __name__ == "__main__":
    unittest.main()
