"""Brings the spoken recordings up to date with the course tables."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .ledger import Ledger
from .measuring import Measures
from .recording import Refusal, record
from .spelling import Tone
from .tables import Row, read_course


def main() -> int:
    options = parse_options()
    rows, faults = read_course(options.assets)
    # A row that could not be read would look deleted, so a broken table stops everything.
    if not faults:
        ledger = Ledger(options.assets / "sounds")
        for sound in ledger.orphans(rows.values()):
            ledger.remove(sound)
            print(f"Removed {sound}: its row is gone.")
        due = ledger.to_remake(rows.values(), everything=options.all)
        made, faults = remake(due, ledger, options.jobs)
        print(f"Made {len(made)}, refused {len(faults)}, kept {len(rows) - len(due)}.")
        if made:
            print_summary(made)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser(prog="tools/make-voice", description=__doc__)
    parser.add_argument("--all", action="store_true", help="remake every synthetic recording")
    parser.add_argument("--jobs", type=int, metavar="N", help="default: one for each core")
    parser.add_argument(
        "--assets", type=Path, default="assets", metavar="DIR", help="from the project's root"
    )
    return parser.parse_args()


def remake(rows: list[Row], ledger: Ledger, jobs: int | None) -> tuple[list[Measures], list[str]]:
    """The measures of the recordings made, and a message for each that was refused."""
    made, faults = [], []
    pool = ProcessPoolExecutor(jobs)
    try:
        for row, job in [(row, pool.submit(record, row.said)) for row in rows]:
            try:
                recording = job.result()
            except Refusal as refusal:
                faults.append(row.fault(str(refusal)))
            else:
                ledger.store(row, recording.mp3)
                made.append(recording.measures)
    finally:
        pool.shutdown(cancel_futures=True)
    return made, faults


def print_summary(made: list[Measures]):
    def print_range(name, values, unit):
        if values:
            print(f"  {name:10}{min(values):7.1f} to {max(values):6.1f} {unit}")

    syllables = [heard for measures in made for heard in measures.syllables]
    print(f"All {len(syllables)} syllables made agree with their written tones.")
    for tone in Tone:
        pitches = [heard.semitones for heard in syllables if heard.syllable.tone is tone]
        print_range(tone.value, pitches, f"semitones ({len(pitches)} syllables)")
    print_range("loudness", [measures.loudness_dbfs for measures in made], "dBFS")
    print_range("peak", [measures.peak_dbfs for measures in made], "dBFS")
    print_range("lead-in", [measures.lead_in_ms for measures in made], "ms")
    print_range("tail", [measures.tail_ms for measures in made], "ms")


if __name__ == "__main__":
    sys.exit(main())
