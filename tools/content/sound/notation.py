"""Words that recipes and scores share: options, notes, chords and instrument names."""

import re
from dataclasses import dataclass


class SoundError(Exception):
    """A recipe or score that cannot be understood."""


# General MIDI programs.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "bells": 14, "dulcimer": 15, "accordion": 21, "guitar": 24, "bass": 32,
    "violin": 40, "cello": 42, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 48, "slowstrings": 49, "choir": 52, "voice": 53, "trumpet": 56, "trombone": 57,
    "tuba": 58, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72,
    "flute": 73, "recorder": 74, "panflute": 75, "whistle": 78, "ocarina": 79, "pad": 89,
    "crystal": 98, "banjo": 105, "kalimba": 108, "tinkle": 112, "agogo": 113, "steeldrum": 114,
    "woodblock": 115, "taiko": 116, "tom": 117,
}  # fmt: skip

# The instrument "drums" plays these in place of notes.
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "crash": 49, "tambourine": 54,
    "splash": 55, "bongo": 60, "conga": 63, "claves": 75, "block": 76, "lowblock": 77,
    "triangle": 81, "shaker": 82, "jingle": 83, "chimes": 84,
}  # fmt: skip

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus": (0, 5, 7),
}  # fmt: skip


@dataclass(frozen=True)
class Note:
    start: float  # Seconds.
    length: float
    key: int
    velocity: int


def is_instrument(name):
    return name in INSTRUMENTS or name == "drums"


def split_options(words, allowed):
    """Separates `name=value` words from the plain ones."""
    plain = [word for word in words if "=" not in word]
    options = dict(word.split("=", 1) for word in words if "=" in word)
    for name in options:
        if name not in allowed:
            raise SoundError(f"unknown option '{name}'; expected one of {', '.join(allowed)}")
    return plain, options


def number(text):
    try:
        return float(text)
    except ValueError:
        raise SoundError(f"'{text}' is not a number") from None


def note_key(name):
    """The MIDI key of a note such as F#4, or of a drum."""
    if name in DRUMS:
        return DRUMS[name]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise SoundError(f"'{name}' is not a note")
    return _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def frequency(text):
    """Hertz, written as a number or as a note."""
    return number(text) if text[:1].isdigit() else 440 * 2 ** ((note_key(text) - 69) / 12)


def chord(name):
    """The root's semitone and the intervals of a chord such as Bb or F#m7."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", name)
    if not match or match[3] not in _CHORDS:
        raise SoundError(f"'{name}' is not a chord")
    return (_SEMITONES[match[1]] + _ACCIDENTALS[match[2]]) % 12, _CHORDS[match[3]]


def read_steps(words):
    """Yields (first step, steps held, names) for a row such as `C5 - . E5,G5`."""
    for index, word in enumerate(words):
        if word in ("-", "."):
            continue
        held = 1
        while words[index + held : index + held + 1] == ["-"]:
            held += 1
        yield index, held, word.split(",")
