"""Reads tone-marked Yoruba: its letters, syllables and phrases."""

import re
import unicodedata
from dataclasses import dataclass
from enum import Enum

VOWELS = frozenset("a e ẹ i o ọ u".split())
CONSONANTS = frozenset("b d f g gb h j k l m n p r s ṣ t w y".split())
NASAL_CONSONANTS = frozenset("mn")
VOWELS_WITH_A_NASAL_FORM = VOWELS - {"e", "o"}

# Stands for the m or n that is a syllable by itself, as in "ń lọ" and "òrom̀bó".
SYLLABIC_NASAL = "ŋ"

UNDER_DOT = "\N{COMBINING DOT BELOW}"
MACRON = "\N{COMBINING MACRON}"
PHRASE_BREAK = re.compile(r"[,.;:!?]+")
WORD_BREAK = re.compile(r"[ -]+")
APOSTROPHE = re.compile("['’]")
MARKED_CHARACTER = re.compile(r"(.)([\u0300-\u036f]*)", re.DOTALL)


class Tone(Enum):
    LOW = "low"
    MID = "mid"
    HIGH = "high"


TONE_OF_MARK = {
    "\N{COMBINING GRAVE ACCENT}": Tone.LOW,
    MACRON: Tone.MID,
    "\N{COMBINING ACUTE ACCENT}": Tone.HIGH,
}


class SpellingError(ValueError):
    """The text is not written as Yoruba is."""


@dataclass(frozen=True)
class Letter:
    name: str  # one of VOWELS or CONSONANTS
    tone: Tone | None = None  # None where no mark is written


@dataclass(frozen=True)
class Syllable:
    onset: str  # a consonant, or ""
    nucleus: str  # a vowel, or SYLLABIC_NASAL
    tone: Tone
    nasal_vowel: bool = False

    def __str__(self):
        return self.onset + self.nucleus


def words(text: str) -> list[str]:
    """The words of a text in small letters, without punctuation."""
    plain = APOSTROPHE.sub("", PHRASE_BREAK.sub(" ", text.lower()))
    return [word for word in WORD_BREAK.split(plain) if word]


def letters(text: str) -> list[Letter]:
    """The letters of a text, gb being one. Raises SpellingError for any that Yoruba lacks."""
    found = []
    for word in words(text):
        previous = None
        for base, marks in MARKED_CHARACTER.findall(unicodedata.normalize("NFD", word)):
            letter = _letter(base, marks)
            if (previous, letter) == (Letter("g"), Letter("b")):
                found[-1] = Letter("gb")
            else:
                found.append(letter)
            previous = letter
    return found


def syllables(text: str) -> list[Syllable]:
    """The syllables of a text. Raises SpellingError if it cannot be pronounced."""
    return [syllable for word in words(text) for syllable in _split(word)]


def phrases(text: str) -> list[list[Syllable]]:
    """The syllables of each stretch between punctuation marks; there is at least one."""
    found = [phrase for part in PHRASE_BREAK.split(text) if (phrase := syllables(part))]
    if not found:
        raise SpellingError("there is nothing to say")
    return found


def _letter(base: str, marks: str) -> Letter:
    dot = UNDER_DOT if UNDER_DOT in marks else ""
    name = unicodedata.normalize("NFC", base + dot)
    mark = marks.replace(UNDER_DOT, "", 1)
    if not mark:
        is_yoruba = name in VOWELS or name in CONSONANTS
    elif mark == MACRON:
        is_yoruba = name in NASAL_CONSONANTS
    else:
        is_yoruba = mark in TONE_OF_MARK and (name in VOWELS or name in NASAL_CONSONANTS)
    if not is_yoruba:
        raise SpellingError(f"{unicodedata.normalize('NFC', base + marks)!r} is not Yoruba")
    return Letter(name, TONE_OF_MARK.get(mark))


def _split(word: str) -> list[Syllable]:
    rest = letters(word)

    def vowel_at(place):
        return place < len(rest) and rest[place].name in VOWELS

    found = []
    while rest:
        if rest[0].name in NASAL_CONSONANTS and (rest[0].tone or not vowel_at(1)):
            found.append(Syllable("", SYLLABIC_NASAL, rest.pop(0).tone or Tone.MID))
            continue
        onset = "" if vowel_at(0) else rest.pop(0).name
        if not vowel_at(0):
            raise SpellingError(f"no vowel follows {onset!r} in {word!r}")
        vowel = rest.pop(0)
        nasal = False
        if vowel.name in VOWELS_WITH_A_NASAL_FORM:
            # An unmarked n that begins no syllable is not a sound: it makes the vowel nasal.
            spelt_nasal = rest[:1] == [Letter("n")] and not vowel_at(1)
            if spelt_nasal:
                rest.pop(0)
            nasal = spelt_nasal or onset in NASAL_CONSONANTS
        found.append(Syllable(onset, vowel.name, vowel.tone or Tone.MID, nasal))
    return found
