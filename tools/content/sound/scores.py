"""Reads a `.score`: a tempo, a chord for each bar, melodies and accompaniment patterns."""

import random
import re
from dataclasses import dataclass, field

from . import notation
from .notation import Note, SoundError
from .sampler import Part

_PART_OPTIONS = ("db", "pan", "octave", "bars", "hold")
_DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12),
            "15": (0, 24), "v": (2, -12)}  # fmt: skip


@dataclass
class Score:
    tempo: float = 120
    beats: float = 4
    tail: float = 0  # Seconds of ring-out that follow a looped rendering.
    chords: list = field(default_factory=list)
    parts: list = field(default_factory=list)

    @property
    def bar_seconds(self):
        return self.beats * 60 / self.tempo

    @property
    def seconds(self):
        return len(self.chords) * self.bar_seconds


def read(text):
    score = Score()
    dice = random.Random(text)
    text = re.sub(r"(?m)^\s*#.*$", "", text)
    for line in re.sub(r"\n[ \t]+", " ", text).splitlines():  # An indented line continues.
        head, _, body = line.partition(":")
        words = head.split()
        if not words:
            continue
        if words[0] in ("tempo", "beats", "tail"):
            setattr(score, words[0], notation.number(body))
        elif words[0] == "chords":
            score.chords = [notation.chord(name) for name in body.replace("|", " ").split()]
        elif notation.is_instrument(words[0]):
            score.parts.append(_read_part(score, words, body, dice))
        else:
            raise SoundError(f"'{words[0]}' is no setting or instrument")
    return score


def _read_part(score, words, body, dice):
    """The bars of `body` repeat until the part's range is full; their words divide a bar evenly."""
    _, options = notation.split_options(words, _PART_OPTIONS)
    first, last = map(int, options.get("bars", f"1-{len(score.chords)}").split("-"))
    if not 1 <= first <= last <= len(score.chords):
        raise SoundError(f"{words[0]}: bars {first}-{last} lie outside the chords")
    bars = [bar.split() for bar in body.split("|") if bar.strip()]
    octave, hold = int(options.get("octave", 3)), notation.number(options.get("hold", 0.95))
    notes = []
    for index in range(first - 1, last):
        bar = bars[(index - first + 1) % len(bars)]
        step = score.bar_seconds / len(bar)
        for position, held, names in notation.read_steps(bar):
            start = index * score.bar_seconds + position * step
            velocity = _touch(position * score.beats / len(bar), dice)
            for name in names:
                for key in _keys(name, score.chords[index], octave):
                    notes.append(Note(start, held * step * hold, key, velocity))
    db, pan = (notation.number(options.get(name, 0)) for name in ("db", "pan"))
    return Part(words[0], notes, db, pan)


def _touch(beat, dice):
    """A player leans on the bar's first beat and is never quite even."""
    return (88 if beat == 0 else 80 if beat == int(beat) else 72) + dice.randint(-4, 4)


def _keys(name, chord, octave):
    """`c` is the bar's whole chord, a degree is one of its notes, anything else is a plain note."""
    root, intervals = chord
    base = 12 * (octave + 1)
    if name == "c":
        return [base + (root + interval) % 12 for interval in intervals]
    if name in _DEGREES:
        index, shift = _DEGREES[name]
        return [base + (root if root < 8 else root - 12) + intervals[index] + shift]
    return [notation.note_key(name)]
