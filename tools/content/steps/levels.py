"""Expands each .level file into a level document, and lists them all by map. See docs/levels.md."""
import re
from pathlib import PurePath

from levels import vocabulary
from levels.model import Catalogue, LevelError
from levels.source import read_level
from project import ContentError

ORDER = 95  # After the fragments, which may add kinds of tile.
LABEL = "match3_levels"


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
            document = read_level(path.read_text(), catalogue).document()
        except LevelError as error:
            raise ContentError(source, error) from None
        project.add(source, {"text": f"{LABEL}/{name}", "address": f"{LABEL}/{name}", "labels": [LABEL], "body": document})
        nodes = maps.setdefault(map_of(source), [])
        nodes.append({"index": len(nodes), "filename": name})
    project.add("levels", {"text": "LevelsList", "address": "Match3/LevelsList.json", "body": {
        "version": 1, "maps": [{"mapName": name, "levelNodes": nodes} for name, nodes in maps.items()]}})
