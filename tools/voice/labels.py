"""Describes Yoruba phones to the Catalan voice model, in its phones and its label format."""

from dataclasses import dataclass
from itertools import pairwise

from .spelling import SYLLABIC_NASAL
from .timing import PAUSE, Phone

MODEL_PAUSE = "pau"
NO_PHONE = "x"
TICKS_PER_MS = 10_000

# The 1 asks for the stressed vowel; Catalan blurs the unstressed ones.
MODEL_VOWEL = {"a": "a1", "e": "e1", "ẹ": "E1", "i": "i1", "o": "o1", "ọ": "O1", "u": "u1"}
MODEL_CONSONANT = {"ṣ": "S", "y": "j", PAUSE: MODEL_PAUSE}  # the rest are spelt alike

# Sounds that Catalan lacks, as two that it has: the first, its length in ms, the second.
PAIRS = {"gb": ("g", 50, "b"), "p": ("k", 50, "p"), "j": ("d", 60, "Z")}

LIP_CONSONANTS = ("b", "m", "f")
VOICELESS_TWIN = {"b": "p", "d": "t", "g": "k"}

# The model is clearest in a stressed syllable in mid-phrase, so we call every syllable that.
SYLLABLE_CONTEXT = (
    "{place}/A:0_0_2/B:1-0-{size}@1-2&3-5#2-3$1-1!2-2;0-0|{vowel}/C:0+0+2"
    "/D:content_2/E:content+2@2+3&1+2#1+1/F:content_2/G:0_0/H:7=4@1=1|NONE/I:0=0/J:7+4-1"
)
PAUSE_CONTEXT = (
    "x_x/A:0_0_0/B:x-x-x@x-x&x-x#x-x$x-x!x-x;x-x|x/C:1+0+2"
    "/D:0_0/E:x+x@x+x&x+x#x+x/F:content_2/G:0_0/H:x=x@1=1|0/I:0=0/J:7+4-1"
)


@dataclass(frozen=True)
class Unit:
    """One of the model's phones, standing for all or part of a Yoruba one."""

    name: str
    length_ms: int
    phone: Phone


def model_units(phones: list[Phone]) -> list[Unit]:
    units = []
    for phone, following in pairwise([*phones, None]):
        if phone.name in PAIRS:
            first, first_ms, second = PAIRS[phone.name]
            units += [Unit(first, first_ms, phone), Unit(second, phone.length_ms - first_ms, phone)]
        else:
            units.append(Unit(_model_name(phone, following), phone.length_ms, phone))
    return units


def label_file(units: list[Unit]) -> str:
    """One line a unit: its times, its two neighbours on each side, and its context."""
    names = [NO_PHONE, NO_PHONE, *(unit.name for unit in units), NO_PHONE, NO_PHONE]
    lines = []
    start = 0
    for index, unit in enumerate(units):
        far_left, left, _, right, far_right = names[index : index + 5]
        # Catalan softens b, d and g to fricatives except after a pause or a nasal, and lets the
        # vowel before them run into that. Yoruba closes them fully, so we misreport neighbours.
        if unit.name in VOICELESS_TWIN and units[index - 1].phone.name != SYLLABIC_NASAL:
            left = MODEL_PAUSE
        if unit.phone.name in MODEL_VOWEL:
            right = VOICELESS_TWIN.get(right, right)
            if unit.phone.syllable.nasal_vowel and right == MODEL_PAUSE:
                right = "n"
        end = start + unit.length_ms * TICKS_PER_MS
        neighbourhood = f"{far_left}^{left}-{unit.name}+{right}={far_right}"
        lines.append(f"{start} {end} {neighbourhood}@{_context(unit.phone)}\n")
        start = end
    return "".join(lines)


def _model_name(phone: Phone, following: Phone | None) -> str:
    if phone.name == "h":  # Catalan has none: it is the next vowel, whispered
        return MODEL_VOWEL[following.name]
    if phone.name == SYLLABIC_NASAL:
        return "m" if following.name in LIP_CONSONANTS else "n"
    if phone.is_nucleus:
        return MODEL_VOWEL[phone.name]
    return MODEL_CONSONANT.get(phone.name, phone.name)


def _context(phone: Phone) -> str:
    if phone.name == PAUSE:
        return PAUSE_CONTEXT
    size = 2 if phone.syllable.onset else 1
    return SYLLABLE_CONTEXT.format(
        place=f"{size}_1" if phone.is_nucleus else "1_2",
        size=size,
        vowel=MODEL_VOWEL.get(phone.syllable.nucleus, MODEL_VOWEL["u"]),
    )
