"""Reads `.sounds` files: library declarations, and one line for each audio key."""

from dataclasses import dataclass, field

from . import notation
from .notation import SoundError

_KEY_FLAGS = ("loop", "persistent", "pausable")
_KEY_OPTIONS = ("group", "voices", "level", "reverb", "pitches", "length")
_LAYER_OPTIONS = ("at", "db", "pitch", "times", "every", "step", "hold", "attack", "decay", "q",
                  "count", "ring", "wobble")  # fmt: skip
SYNTHS = ("sine", "reed", "noise", "crackle")


@dataclass
class Library:
    name: str
    where: str
    defaults: list
    sounds: list = field(default_factory=list)


@dataclass
class Sound:
    key: str
    where: str  # File and line, for messages.
    flags: list
    options: dict
    recipe: str


class SoundBook:
    """Every library, key and score of the content."""

    def __init__(self, sound_texts, score_texts):
        self.libraries = {}
        self.sounds = {}
        self._scores = score_texts
        lines = [line for path, text in sound_texts.items() for line in _read_lines(path, text)]
        for where, text in sorted(lines, key=lambda line: not line[1].startswith("library ")):
            try:
                self._add(where, text)
            except SoundError as error:
                raise SoundError(f"{where}: {error}") from None

    def clips(self, sound):
        """Plain data that fully decides each clip of a key, and so can be hashed."""
        try:
            return [
                {
                    "layers": self._layers(take, [sound.key]),
                    "pitch": notation.number(pitch),
                    "level": notation.number(sound.options.get("level", 0)),
                    "reverb": notation.number(sound.options.get("reverb", 0)),
                    "length": notation.number(sound.options.get("length", 0)),
                    "loop": "loop" in sound.flags,
                }
                for take in sound.recipe.split(" | ")
                for pitch in sound.options.get("pitches", "0").split(",")
            ]
        except SoundError as error:
            raise SoundError(f"{sound.where}: {error}") from None

    def _add(self, where, text):
        head, _, recipe = text.partition(":")
        words = head.split()
        if len(words) >= 3 and words[0] == "library":
            self.libraries[words[1]] = Library(words[2], where, words[3:])
            return
        if len(words) < 2 or not recipe.strip():
            raise SoundError("expected 'LIBRARY KEY [options]: recipe'")
        if words[0] not in self.libraries:
            raise SoundError(f"unknown library '{words[0]}'; use {', '.join(self.libraries)}")
        library, key = self.libraries[words[0]], words[1]
        if key in self.sounds:
            raise SoundError(f"'{key}' is already defined at {self.sounds[key].where}")
        flags, options = notation.split_options(library.defaults + words[2:], _KEY_OPTIONS)
        for flag in flags:
            if flag not in _KEY_FLAGS:
                raise SoundError(f"unknown flag '{flag}'")
        self.sounds[key] = Sound(key, where, flags, options, recipe.strip())
        library.sounds.append(self.sounds[key])

    def _layers(self, take, trail):
        return [self._layer(text, trail) for text in take.split(" + ")]

    def _layer(self, text, trail):
        words, options = notation.split_options(text.split(), _LAYER_OPTIONS)
        if not words:
            raise SoundError("a layer is empty")
        source, words = words[0], words[1:]
        layer = {name: notation.number(value) for name, value in options.items()}
        if source == "score":
            if len(words) != 1 or words[0] not in self._scores:
                raise SoundError(f"no score '{' '.join(words)}'")
            return {"score": self._scores[words[0]]}
        if source in SYNTHS or notation.is_instrument(source):
            return layer | {"source": source, "words": words}
        if source not in self.sounds:
            raise SoundError(f"'{source}' is no instrument, synthesiser or audio key")
        if source in trail:
            raise SoundError(f"'{source}' is made of itself")
        first_take = self.sounds[source].recipe.split(" | ")[0]
        return layer | {"layers": self._layers(first_take, trail + [source])}


def _read_lines(path, text):
    for index, line in enumerate(text.splitlines(), start=1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield f"{path}:{index}", line.strip()
