"""Reads the text of a level source."""
import re
from contextlib import contextmanager

from . import vocabulary
from .model import LARGEST_BOARD, Area, Board, Cell, Level, LevelError

LEGEND_LINE = re.compile(r"(\S)\s+=\s+(.+)")
SYMBOL = re.compile(r"(\D)(\d*)")
BASIC_LEGEND = {".": "random", "#": "hole", "~": "gap", "_": "bare", "!": "spawner",
                "<": "gravity Left", ">": "gravity Right", "^": "gravity Top", "v": "gravity Bottom",
                "r": "red", "g": "green", "c": "cyan", "y": "yellow", "o": "orange", "p": "pink", "b": "blue"}


def phrases(text):
    """ "ice 2 + fog" is two phrases, each a list of words."""
    return [part.split() for part in text.split(" + ")]


@contextmanager
def blaming(line_number):
    """A fault of the words themselves, such as an argument of the wrong type, blames the line too."""
    try:
        yield
    except LevelError as error:
        raise LevelError(f"line {line_number}: {error}") from None
    except (TypeError, ValueError, KeyError, IndexError, AttributeError, ArithmeticError) as error:
        raise LevelError(f"line {line_number}: {type(error).__name__}: {error}") from None


def read_level(text, catalogue):
    legend, sections = dict(BASIC_LEGEND), [([], [])]
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("//")[0].rstrip()
        grid, directives = sections[-1]
        if line == "next board":
            sections.append(([], []))
        elif line[:1].isspace():
            grid.append((number, line.split()))
        elif entry := LEGEND_LINE.fullmatch(line):
            legend[entry[1]] = entry[2]
        elif line:
            directives.append((number, line))

    level = Level(catalogue)
    for grid, directives in sections:
        level.boards.append(read_board(Board(level), grid, directives, legend))
    return level


def read_board(board, grid, directives, legend):
    if not grid:
        raise LevelError("a board needs a grid, which is written indented")
    with blaming(grid[0][0]):
        rows, columns = len(grid), len(grid[0][1])
        if max(rows, columns) > LARGEST_BOARD:
            raise LevelError(f"the board is {rows} by {columns}, and the game plays at most {LARGEST_BOARD} by {LARGEST_BOARD}")
    board.rows = [[Cell(board, row, col) for col in range(len(grid[0][1]))] for row in range(len(grid))]
    read_grid(board, grid, legend)
    for number, line in directives:
        with blaming(number):
            name, _, rest = line.partition(" ")
            if name == "goal":
                for phrase in phrases(rest):
                    vocabulary.call(vocabulary.GOAL_WORDS, phrase or [""], board)
            else:
                vocabulary.call(vocabulary.DIRECTIVES, line.split(), board)
    for finish in vocabulary.FINISHERS:
        finish(board)
    return board


def read_grid(board, grid, legend):
    marked = {}  # The cells of each area word, which runs once all cells are known.
    for (number, tokens), row in zip(grid, board.rows):
        with blaming(number):
            if len(tokens) != len(row):
                raise LevelError(f"{len(tokens)} cells in a grid of {len(row)} columns")
            for token, cell in zip(tokens, row):
                for symbol, phrase in phrases_of_cell(token, legend):
                    if phrase[0] in vocabulary.AREA_WORDS:
                        marked.setdefault((symbol, tuple(phrase)), []).append(cell)
                    else:
                        vocabulary.call(vocabulary.CELL_WORDS, phrase, cell)
    for (_, phrase), cells in marked.items():
        for group in touching_groups(cells):
            with blaming(grid[group[0].row][0]):
                vocabulary.call(vocabulary.AREA_WORDS, phrase, Area(group))


def phrases_of_cell(token, legend):
    """A number after a symbol is a further argument of its first phrase."""
    if token[0].isdigit():
        raise LevelError(f'"{token}" does not start with a symbol')
    for symbol, number in SYMBOL.findall(token):
        if symbol not in legend:
            raise LevelError(f'"{symbol}" is not in the legend')
        first, *rest = phrases(legend[symbol])
        for phrase in [first + number.split(), *rest]:
            yield symbol, phrase


def touching_groups(cells):
    left = list(cells)
    while left:
        group = [left.pop(0)]
        for member in group:
            beside = [cell for cell in left if abs(cell.row - member.row) + abs(cell.col - member.col) == 1]
            left = [cell for cell in left if cell not in beside]
            group += beside
        yield group
