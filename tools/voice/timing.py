"""Turns syllables into phones, each with its start and length."""

from dataclasses import dataclass

from .spelling import Syllable, Tone

FRAME_MS = 5  # the voice model's step; every length here is a multiple of it
PAUSE = "_"

OPENING_PAUSE_MS = 100
PHRASE_PAUSE_MS = 300
CLOSING_PAUSE_MS = 150

CONSONANT_MS = {
    "b": 90, "d": 85, "f": 125, "g": 90, "gb": 140, "h": 90, "j": 115, "k": 115, "l": 80,
    "m": 95, "n": 90, "p": 150, "r": 40, "s": 135, "ṣ": 140, "t": 110, "w": 90, "y": 90,
}

# A word is said slowly, as a teacher would; a sentence a little faster.
MOST_SYLLABLES_SAID_SLOWLY = 4
SLOW_VOWEL_MS = 200
QUICK_VOWEL_MS = 165
FINAL_VOWEL_MS = 280
LONE_VOWEL_MS = 340
GLIDE_EXTRA_MS = 30  # room for the pitch to cross from low to high, or back


@dataclass(frozen=True)
class Phone:
    name: str  # a consonant, a nucleus or PAUSE
    start_ms: int
    length_ms: int
    syllable: Syllable | None = None
    is_nucleus: bool = False

    @property
    def end_ms(self) -> int:
        return self.start_ms + self.length_ms

    @property
    def frames(self) -> slice:
        return slice(self.start_ms // FRAME_MS, self.end_ms // FRAME_MS)

    def time_at(self, share: float) -> float:
        """The time in ms at which this share of the phone has passed."""
        return self.start_ms + share * self.length_ms


def time_phones(phrases: list[list[Syllable]]) -> list[Phone]:
    """The phones of an utterance, with a pause before, between and after its phrases."""
    phones = [Phone(PAUSE, 0, OPENING_PAUSE_MS)]

    def add(name, length_ms, syllable=None, is_nucleus=False):
        phones.append(Phone(name, phones[-1].end_ms, length_ms, syllable, is_nucleus))

    for number, phrase in enumerate(phrases, start=1):
        for place, syllable in enumerate(phrase):
            if syllable.onset:
                add(syllable.onset, CONSONANT_MS[syllable.onset], syllable)
            add(syllable.nucleus, _nucleus_ms(phrase, place), syllable, is_nucleus=True)
        add(PAUSE, PHRASE_PAUSE_MS if number < len(phrases) else CLOSING_PAUSE_MS)
    return phones


def _nucleus_ms(phrase: list[Syllable], place: int) -> int:
    if place == len(phrase) - 1:
        return LONE_VOWEL_MS if len(phrase) == 1 else FINAL_VOWEL_MS
    length = SLOW_VOWEL_MS if len(phrase) <= MOST_SYLLABLES_SAID_SLOWLY else QUICK_VOWEL_MS
    glides = place > 0 and {phrase[place - 1].tone, phrase[place].tone} == {Tone.LOW, Tone.HIGH}
    return length + GLIDE_EXTRA_MS if glides else length
