"""Breaks a small, faultless course in each way that tools/check-course must catch."""

import runpy
import subprocess
import sys
import tempfile
import unicodedata
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from voice.ledger import Ledger
from voice.spelling import Tone
from voice.tables import read_course

COMMAND = ROOT / "tools/check-course"
CHECKER = runpy.run_path(str(COMMAND))
RECORDING = (ROOT / "assets/sounds/objects/bell.mp3").read_bytes()

LESSONS = CHECKER["Lessons"](
    letter_words={"g": ["bell"], "e": ["fruits"], "ṣ": ["spoon"]},
    tone_words={Tone.LOW: ["shoe"], Tone.MID: ["bell"], Tone.HIGH: ["spoon"]},
)
TABLE = """\
sound|yoruba|en|po|sp|picture|spoken
letter/g.mp3|g|g|g|g||gí
letter/e.mp3|e|e|e|e||
letter/s2.mp3|ṣ|ṣ|ṣ|ṣ||ṣí
objects/bell.mp3|agogo|bell|sino|campana|bell|
objects/fruits.mp3|èso|fruits|frutas|frutas||
objects/spoon.mp3|ṣíbí|spoon|colher|cuchara||
objects/shoe.mp3|bàtà|shoe|sapato|zapato||
objects/bed.mp3|ibùsùn|bed|cama|cama||
tones/doSnd1.mp3|bàtà|shoe|sapato|zapato||dò dò, bàtà
tones/reSnd1.mp3|agogo|bell|sino|campana||re re re, agogo
tones/miSnd1.mp3|ṣíbí|spoon|colher|cuchara||mí mí, ṣíbí
items/bed.mp3|Ibùsùn|bed|cama|cama||
bodyparts/hand.mp3|ọwọ́|hand|mão|mano||
bodyparts/arm.mp3|apá|arm|braço|brazo||
"""

# What is replaced throughout the table, by what, and the one fault that this must give.
BROKEN_TABLES = [
    ("sound|yoruba", "yoruba|sound", "words.tsv:1: the header"),
    ("brazo||", "brazo|", "words.tsv:15: bodyparts/arm.mp3: 6 cells"),
    ("bodyparts/arm", "bodyparts/hand", "bodyparts/hand.mp3: already named at .*:14"),
    ("bodyparts/arm.mp3", "", "words.tsv:15: : sound must be"),
    ("bodyparts/arm", "../arm", "arm.mp3: sound must be"),
    ("apá", unicodedata.normalize("NFD", "apá"), "arm.mp3: yoruba is not .*NFC"),
    ("mão", unicodedata.normalize("NFD", "mão"), "hand.mp3: po is not .*NFC"),
    ("|apá|", "||", "arm.mp3: yoruba is empty"),
    ("|arm|", "||", "arm.mp3: en is empty"),
    ("braço", " ", "arm.mp3: po is empty"),
    ("brazo", "", "arm.mp3: sp is empty"),
    ("apá", "acá", "arm.mp3: yoruba: 'c' is not Yoruba"),
    ("gí", "gî", "letter/g.mp3: spoken: 'î' is not Yoruba"),
    ("gí", "", "letter/g.mp3: yoruba: no vowel"),
    ("s2.mp3|ṣ", "s2.mp3|s", "s2.mp3: yoruba must be the letter ṣ"),
    ("agogo", "agbogbo", "bell.mp3: .* letter g but"),
    ("èso", "ẹ̀so", "fruits.mp3: .* letter e but"),
    ("ṣíbí", "síbí", "spoon.mp3: .* letter ṣ but"),
    ("objects/fruits", "objects/fruit", "objects/fruits.mp3: the alphabet lesson needs"),
    ("doSnd1", "doSnd2", "tones/doSnd1.mp3: the tones lesson needs"),
    ("dò dò, bàtà", "dò, bàtà", "doSnd1.mp3: the drill"),
    ("mí mí, ṣíbí", "mi mi, ṣíbí", "miSnd1.mp3: the drill"),
    ("dò dò, bàtà", "dò dò, fìlà", "doSnd1.mp3: the drill"),
    ("doSnd1.mp3|bàtà", "doSnd1.mp3|fìlà", "doSnd1.mp3: the drill"),
    ("Ibùsùn", "bẹ́ẹ̀dì", "items/bed.mp3: .* in objects/bed.mp3"),
    ("apá", "Ọwọ́!", "arm.mp3: a game cannot tell .* bodyparts/hand.mp3"),
    ("brazo||", "brazo||ọwọ́", "arm.mp3: a game cannot tell"),
]


class Course(unittest.TestCase):
    def make_course(self, table=TABLE):
        """Writes the table and a recording for each of its rows."""
        self.assets = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.assets / "course").mkdir()
        self.write_table(table)
        ledger = Ledger(self.assets / "sounds")
        for row in read_course(self.assets)[0].values():
            ledger.store(row, RECORDING)

    def write_table(self, table):
        (self.assets / "course/words.tsv").write_text(table.replace("|", "\t"), "utf-8")

    def assert_faults(self, *patterns):
        faults = CHECKER["course_faults"](self.assets, LESSONS)
        self.assertEqual(len(faults), len(patterns), faults)
        for fault, pattern in zip(faults, patterns):
            self.assertRegex(fault, pattern)

    def test_the_unbroken_course_has_no_faults(self):
        self.make_course()
        self.assert_faults()

    def test_catches_a_broken_table(self):
        for old, new, fault in BROKEN_TABLES:
            with self.subTest(old=old, new=new):
                self.make_course(TABLE.replace(old, new))
                self.assert_faults(fault)

    def test_catches_a_word_with_a_tone_from_another_lesson(self):
        for old, new, fault in [
            ("bàtà", "bàtá", "shoe.mp3: .* all low"),
            ("agogo", "agogò", "bell.mp3: .* all mid"),
            ("ṣíbí", "ṣibí", "spoon.mp3: .* all high"),
        ]:
            with self.subTest(new):
                self.make_course(TABLE.replace(old, new))
                self.assert_faults(fault, "the drill")

    def test_catches_a_broken_recording(self):
        for name, damage, fault in [
            ("missing", Path.unlink, "is missing"),
            ("empty", lambda file: file.write_bytes(b""), "cannot be decoded"),
            ("text", lambda file: file.write_text("no sound " * 99), "cannot be decoded"),
            ("cut", lambda file: file.write_bytes(RECORDING[: len(RECORDING) // 2]), "cut short"),
        ]:
            with self.subTest(name):
                self.make_course()
                damage(self.assets / "sounds/bodyparts/arm.mp3")
                self.assert_faults(f"words.tsv:15: bodyparts/arm.mp3: .*{fault}")

    def test_catches_a_table_edited_after_recording(self):
        for old, new, faults in [
            ("apá", "àpá", ["arm.mp3: made from 'apá', not 'àpá'"]),
            ("gí", "gì", ["g.mp3: made from 'gí', not 'gì'"]),
            ("arm.mp3", "limb.mp3", ["limb.mp3: .* missing", "arm.mp3: no row names"]),
        ]:
            with self.subTest(new):
                self.make_course()
                self.write_table(TABLE.replace(old, new))
                self.assert_faults(*faults)

    def test_the_command_prints_the_fault_and_fails(self):
        self.make_course(TABLE.replace("brazo||", "brazo|"))
        run = subprocess.run([sys.executable, COMMAND, self.assets], capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertRegex(run.stdout, r"\A\S+words.tsv:15: bodyparts/arm.mp3: .*\n\Z")
