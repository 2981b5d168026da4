"""The parts of the voice that decide things: reading, judging tones, and what to remake."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from voice.ledger import Ledger
from voice.mp3 import SYNTHETIC_MARK
from voice.spelling import SpellingError, phrases
from voice.tables import Row
from voice.timing import time_phones
from voice.tones import MID_TONE_HZ, hear


def read(text):
    """Each syllable with ~ for a nasal vowel and its tone's initial; | parts the phrases."""
    return " | ".join(
        " ".join(f"{each}{'~' * each.nasal_vowel}{each.tone.name[0]}" for each in phrase)
        for phrase in phrases(text)
    )


class Reading(unittest.TestCase):
    def test_splits_syllables(self):
        for text, expected in [
            ("Ọ̀gẹ̀dẹ̀", "ọL gẹL dẹL"),
            ("ìgbálẹ̀", "iL gbaH lẹL"),
            ("bààlúù", "baL aL luH uL"),
            ("ẹṣin", "ẹM ṣi~M"),
            ("ẹnu", "ẹM nu~M"),
            ("ọkùnrin", "ọM ku~L ri~M"),
            ("kìnnìún", "ki~L ni~L u~H"),
            ("márùn-ún", "ma~H ru~L u~H"),
            ("aláǹtakùn", "aM laH ŋL taM ku~L"),
            ("òrombó", "oL roM ŋM boH"),
            ("pan̄pẹ́", "paM ŋM pẹH"),
            ("Mo ń lọ", "moM ŋH lọM"),
            ("n'ílé", "ni~H leH"),
            ("dò dò, ìgò!", "doL doL | iL goL"),
        ]:
            with self.subTest(text):
                self.assertEqual(read(text), expected)

    def test_refuses_what_it_cannot_say(self):
        for text in ["cat", "ọjọ́ 3", "ạja", "bâ", "bā", "ś", "á̀", "\u0301a", "b", "?", ""]:
            with self.subTest(text), self.assertRaises(SpellingError):
                phrases(text)


class Judging(unittest.TestCase):
    def test_compares_each_syllable_with_its_written_tone(self):
        for text, last_syllable_semitones, agrees in [
            ("ọkọ", 0, True),
            ("ọkọ̀", -4, True),
            ("ọkọ́", 3.5, True),
            ("ọkọ", -4, False),
            ("ọkọ", 3.5, False),
            ("ọkọ̀", 0, False),
            ("ọkọ́", 0, False),
            ("ọkọ́", 1.5, False),
            ("ọkọ̀", -12, False),
            ("ọkọ", None, False),
        ]:
            with self.subTest(text, semitones=last_syllable_semitones):
                phones = time_phones(phrases(text))
                nuclei = [phone for phone in phones if phone.is_nucleus]
                track = [
                    (ms, MID_TONE_HZ * 2 ** (semitones / 12))
                    for phone, semitones in zip(nuclei, [0, last_syllable_semitones])
                    if semitones is not None
                    for ms in range(phone.start_ms, phone.end_ms, 5)
                ]
                self.assertEqual([each.agrees for each in hear(phones, track)], [True, agrees])


def row(sound, yoruba, spoken=""):
    return Row(Path("table.tsv"), 2, sound, yoruba, "en", "po", "sp", "", spoken)


class Remaking(unittest.TestCase):
    DOG, CAT, LETTER = row("a/dog.mp3", "ajá"), row("a/cat.mp3", "ológbò"), row("b.mp3", "b", "bí")
    ROWS = [DOG, CAT, LETTER]

    def setUp(self):
        self.sounds = Path(self.enterContext(tempfile.TemporaryDirectory()))
        ledger = Ledger(self.sounds)
        for each in self.ROWS:
            ledger.store(each, SYNTHETIC_MARK.encode())

    def due(self, rows, **options):
        return Ledger(self.sounds).to_remake(rows, **options)

    def test_remakes_only_when_what_is_said_changes(self):
        for changed, is_due in [
            (self.DOG, False),
            (row("a/dog.mp3", "àjà"), True),
            (row("a/dog.mp3", "ajá", "re mí, ajá"), True),
            (row("b.mp3", "B", "bí"), False),
            (row("new.mp3", "ajá"), True),
        ]:
            with self.subTest(changed):
                self.assertEqual(self.due([changed]), [changed] * is_due)

    def test_remakes_a_missing_file(self):
        (self.sounds / self.CAT.sound).unlink()
        self.assertEqual(self.due(self.ROWS), [self.CAT])

    def test_keeps_a_persons_recording_until_its_text_changes(self):
        (self.sounds / self.DOG.sound).write_bytes(b"a teacher's voice")
        self.assertEqual(self.due(self.ROWS), [])
        self.assertEqual(self.due(self.ROWS, everything=True), [self.CAT, self.LETTER])
        self.assertTrue(self.due([row("a/dog.mp3", "àjà")]))

    def test_removes_its_own_recordings_and_no_other_sound(self):
        (self.sounds / "alarm.mp3").touch()
        ledger = Ledger(self.sounds)
        for sound in ledger.orphans([self.LETTER, self.DOG]):
            ledger.remove(sound)
        left = {file.name for file in self.sounds.rglob("*.mp3")}
        self.assertEqual(left, {"alarm.mp3", "b.mp3", "dog.mp3"})
        self.assertEqual(ledger.path.read_text("utf-8"), "sound\ttext\na/dog.mp3\tajá\nb.mp3\tbí\n")
