"""The words that level sources are written in, and how a phrase becomes a call."""
import importlib
import inspect
import json
import re
from pathlib import Path

from .model import LevelError

CELL_WORDS, AREA_WORDS, DIRECTIVES, GOAL_WORDS, FINISHERS = {}, {}, {}, {}, []
POSITION = re.compile(r"\d+,\d+")


def _registers_in(table):
    def decorator(name):
        def register(function):
            if name in table:
                raise ValueError(f'the level word "{name}" is defined twice')
            table[name] = function
            return function
        return register
    return decorator


cell_word = _registers_in(CELL_WORDS)  # function(cell, ...), for each cell with the symbol
area_word = _registers_in(AREA_WORDS)  # function(area, ...), for each group of touching cells
directive = _registers_in(DIRECTIVES)  # function(board, ...), for a line of its own
goal_word = _registers_in(GOAL_WORDS)  # function(board, ...), for a phrase of a "goal" line


def finisher(function):
    """function(board) runs on every board once its source has been read."""
    FINISHERS.append(function)
    return function


def load_words():
    for path in sorted((Path(__file__).parent / "words").glob("*.py")):
        importlib.import_module(f"{__package__}.words.{path.stem}")


def value_of(text):
    """A position "row,col", a JSON value, or else the text itself."""
    if POSITION.fullmatch(text):
        return tuple(int(number) for number in text.split(","))
    try:
        return json.loads(text)
    except ValueError:
        return text


def call(table, phrase, subject):
    """Calls the phrase's first word with `subject` and the rest as arguments."""
    name, *rest = phrase
    if name not in table:
        raise LevelError(f'"{name}" is not one of: {", ".join(sorted(table))}')
    named = [word.split("=", 1) for word in rest if "=" in word]
    arguments = [subject] + [value_of(word) for word in rest if "=" not in word]
    keywords = {key: value_of(text) for key, text in named}
    try:
        inspect.signature(table[name]).bind(*arguments, **keywords)
    except TypeError as error:
        raise LevelError(f'"{name}": {error}') from None
    table[name](*arguments, **keywords)
