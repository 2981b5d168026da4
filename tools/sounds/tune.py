"""The background music: sixteen bars of 12/8 in C, on a pentatonic melody.

The marimba sings the first eight bars and the thumb piano the second eight. Every fourth bar the
melody rests and the talking drum answers it.
"""

from .instruments import agidigbo, agogo, hand_drum, marimba, sekere, talking_drum, thumb_piano
from .score import PULSES_PER_BAR, Part, play
from .track import Track
from .waves import Random, Signal

BEATS_PER_MINUTE = 105
PULSE = 60 / BEATS_PER_MINUTE / 3
SECTION_BARS = 8
BARS = 2 * SECTION_BARS
SECTION_REST = ". . . . . . . . . . . . |" * SECTION_BARS

# One bar each, played throughout. The bell has the seven-stroke timeline of West African music.
BELL = "     l  .  h  .  h  h  .  l  .  h  .  h  |"
SHAKER = "   X  .  x  X  .  x  X  .  x  X  x  x  |"
HAND_DRUM = "O  .  .  .  .  o  O  .  .  .  o  .  |"

# Harmony: C F C G, C F G C.
MELODY_A = """
    G4 .  C5 .  D5 E5 .  .  .  E5 .  D5 |  C5 .  A4 .  C5 A4 .  .  .  .  .  .  |
    G4 .  C5 .  D5 E5 .  .  .  G5 .  E5 |  D5 .  .  .  .  .  .  .  .  .  .  .  |
    G4 .  C5 .  D5 E5 .  .  .  E5 .  G5 |  A5 .  G5 .  E5 C5 .  .  .  A4 .  C5 |
    D5 .  E5 .  D5 G4 .  .  .  A4 .  D5 |  C5 .  .  .  .  .  .  .  .  .  E5 G5 |
"""
CHORDS_A = """
    .  .  .  E4 .  .  G4 .  E4 .  .  .  |  .  .  .  F4 .  .  C4 .  F4 A4 .  F4 |
    .  .  .  E4 .  .  G4 .  E4 .  .  .  |  .  .  G4 B3 .  D4 .  .  .  .  .  .  |
    .  .  .  E4 .  .  G4 .  E4 .  .  .  |  .  .  .  F4 .  .  A4 .  F4 .  .  .  |
    .  .  .  B3 .  .  D4 .  B3 .  .  .  |  .  .  G4 E4 .  C4 .  .  .  .  .  .  |
"""
BASS_A = """
    C3 .  .  .  .  G2 C3 .  .  E3 .  .  |  F3 .  .  .  .  C3 F2 .  .  A2 .  .  |
    C3 .  .  .  .  G2 C3 .  .  A2 .  .  |  G2 .  .  .  .  .  G2 .  .  .  .  .  |
    C3 .  .  .  .  G2 C3 .  .  E3 .  .  |  F3 .  .  .  .  C3 F2 .  .  A2 .  .  |
    G2 .  .  .  .  D3 G2 .  .  B2 .  .  |  C3 .  .  .  .  .  G2 .  .  .  .  .  |
"""
TALKING_A = """
    .  .  .  .  .  .  .  MH .  .  .  .  |  .  .  .  .  .  .  .  H  .  HL .  .  |
    .  .  .  .  .  .  .  MH .  .  .  .  |  .  .  .  H  .  H  LH .  .  H  .  M  |
    .  .  .  .  .  .  .  MH .  .  .  .  |  .  .  .  .  .  .  .  HL .  .  .  .  |
    .  .  .  .  .  .  .  H  .  .  .  .  |  .  .  .  LH .  M  H  H  .  HL .  .  |
"""

# Harmony: Am F C G, Am F C G.
MELODY_B = """
    A5 .  .  E5 .  .  A5 .  G5 E5 .  .  |  C6 .  .  A5 .  G5 A5 .  .  .  .  .  |
    G5 .  .  E5 .  .  G5 .  E5 C5 .  .  |  D5 .  E5 D5 .  .  .  .  .  .  .  .  |
    A5 .  .  E5 .  .  A5 .  G5 A5 .  .  |  C6 .  .  D6 .  C6 A5 .  .  G5 .  A5 |
    G5 .  .  E5 .  .  D5 .  C5 E5 .  .  |  D5 .  .  .  .  .  .  .  .  .  C5 A4 |
"""
CHORDS_B = """
    A3 .  E4 .  A4 .  C4 .  E4 .  A4 .  |  A3 .  F4 .  A4 .  C4 .  F4 .  A4 .  |
    G3 .  E4 .  G4 .  C4 .  E4 .  G4 .  |  B3 .  G4 .  D4 .  .  .  .  .  .  .  |
    A3 .  E4 .  A4 .  C4 .  E4 .  A4 .  |  A3 .  F4 .  A4 .  C4 .  F4 .  A4 .  |
    G3 .  E4 .  G4 .  C4 .  E4 .  G4 .  |  B3 .  G4 .  D4 .  .  .  .  .  .  .  |
"""
BASS_B = """
    A2 .  .  .  .  .  E3 .  .  A2 .  .  |  F2 .  .  .  .  .  C3 .  .  F2 .  .  |
    C3 .  .  .  .  .  G2 .  .  C3 .  .  |  G2 .  .  .  .  .  G2 .  .  .  .  .  |
    A2 .  .  .  .  .  E3 .  .  A2 .  .  |  F2 .  .  .  .  .  C3 .  .  F2 .  .  |
    C3 .  .  .  .  .  G2 .  .  C3 .  .  |  G2 .  .  .  .  .  G2 .  .  .  .  .  |
"""
TALKING_B = """
    .  .  .  .  .  .  .  .  .  .  .  .  |  .  .  .  .  .  .  .  .  L  LH .  .  |
    .  .  .  .  .  .  .  .  .  .  .  .  |  .  .  .  .  .  H  MHL . .  LM .  M  |
    .  .  .  .  .  .  .  .  .  .  .  .  |  .  .  .  .  .  .  .  .  .  .  .  .  |
    .  .  .  .  .  .  .  .  .  .  .  .  |  .  .  H  LH .  H  H  M  L  LH .  .  |
"""

PARTS = (
    Part(marimba, 0, MELODY_A),
    Part(thumb_piano, -3, SECTION_REST + MELODY_B),
    Part(thumb_piano, -11, CHORDS_A),
    Part(marimba, -8, SECTION_REST + CHORDS_B),
    Part(agidigbo, -5, BASS_A + BASS_B),
    Part(talking_drum, 1, TALKING_A + TALKING_B),
    Part(hand_drum, -7, HAND_DRUM * BARS),
    Part(agogo, -9, BELL * BARS),
    Part(sekere, -7, SHAKER * BARS),
)


def music(random: Random) -> Signal:
    track = Track(BARS * PULSES_PER_BAR * PULSE, loops=True)
    play(track, PARTS, PULSE, random)
    return track.in_room(echo_level=-14, random=random)
