"""Expands each .level file into a level document, and lists them all by map. See docs/levels.md."""
import re
from pathlib import PurePath

from levels import vocabulary
from levels.model import Catalogue, LevelError
from levels.source import read_level
from project import ContentError

ORDER = 95  # After the fragments, which may add kinds of tile.
LABEL = "match3_levels"


def split_line(message):
    """ "line 4: ..." as (4, "...")."""
    if match := re.fullmatch(r"line (\d+): (.*)", message, re.S):
        return int(match[1]), match[2]
    return None, message


def map_of(source):
    """content/levels is the main map, and each folder in it another."""
    folder = PurePath(source).parent.name
    return "Primary" if folder == "levels" else folder[:1].upper() + folder[1:]


def run(project):
    vocabulary.load_words()
    catalogue = Catalogue(project.entries)
    maps = {"Primary": []}
    for path in project.files(".level"):
        source, name = project.relative(path), re.sub(r"^\d+-", "", path.stem)
        try:
            document = read_level(project.read_text(path), catalogue).document()
        except LevelError as error:
            line, message = split_line(str(error))
            raise ContentError(source, message, line) from None
        except (TypeError, ValueError, KeyError, IndexError, AttributeError, ArithmeticError) as error:
            raise ContentError(source, f"{type(error).__name__}: {error}") from None
        project.add(source, {"text": f"{LABEL}/{name}", "address": f"{LABEL}/{name}", "labels": [LABEL], "body": document})
        nodes = maps.setdefault(map_of(source), [])
        nodes.append({"index": len(nodes), "filename": name})
    project.add("levels", {"text": "LevelsList", "address": "Match3/LevelsList.json", "body": {
        "version": 1, "maps": [{"mapName": name, "levelNodes": nodes} for name, nodes in maps.items()]}})
