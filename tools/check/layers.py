#!/usr/bin/env python3
"""Checks that includes under src/ point one way, as docs/architecture.md describes."""

import re
import sys
from pathlib import Path

MAY_INCLUDE = {
    "engine": {"engine"},
    "platform": {"engine", "platform"},
    "local": {"engine", "platform", "local"},
    "sdk": {"engine", "platform", "sdk"},
    "game": {"engine", "platform", "sdk", "game"},
    "apps": {"engine", "platform", "local", "sdk", "game", "apps"},
}
LIBRARIES_ALLOWED_IN_HEADERS = ("fmt/", "glm/")
# The game's later areas, which the rest of it reaches through their services and events. Each
# stands above those listed after it: it may include them and the rest of the game, and none of
# them includes it. Tutorials steer every other area; the journey is the event with a map of its
# own, so it stands over both.
GAME_AREAS = (
    ("tutorials", "game/tutorials/"),
    ("the journey", "game/events/offmap/"),
    ("the store", "game/store/"),
    ("ads", "game/services/ads/"),
    ("events", "game/events/"),
    ("the map", "game/map/"),
    ("characters", "game/match3/characters/", "game/match3/actors/"),
)
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
GAME_WORD = re.compile(r"match[-_ ]?3", re.IGNORECASE)


def game_area(name):
    """The place among GAME_AREAS of a path under src/, or None for the rest of the game."""
    places = (
        place for place, (_, *folders) in enumerate(GAME_AREAS) if name.startswith(tuple(folders))
    )
    return next(places, None)


def include_fault(layer, in_header, bracket, name, path=""):
    """What is wrong with one include in the file at path, or None."""
    folder = name.split("/")[0]
    if ".." in name.split("/"):
        return f"{name} must be named from src/"
    if folder in MAY_INCLUDE:
        if folder not in MAY_INCLUDE[layer]:
            return f"{layer} may not include {name}"
        here, there = game_area(path), game_area(name)
        if here is not None and there is not None and there < here:
            return f"{GAME_AREAS[here][0]} may not include {name}, of {GAME_AREAS[there][0]}"
        # The rest of the game stands below every later area, and reaches them through interfaces
        # and events of its own, which they answer.
        in_rest_of_game = here is None and path.startswith("game/")
        if in_rest_of_game and there is not None:
            area = GAME_AREAS[there][0]
            return f"the rest of the game reaches {area} through its services and events: {name}"
        return None
    is_standard = "." not in name and "/" not in name
    if bracket == "<" and in_header and not is_standard:
        if not name.startswith(LIBRARIES_ALLOWED_IN_HEADERS):
            return f"<{name}> belongs in the .cpp file that wraps it"
    return None


def faults_in(path, text):
    """Yields (line number, fault) for a file, given its path under src/."""
    layer = path.parts[0]
    if layer not in MAY_INCLUDE:
        yield 1, f"{layer} is not a layer"
        return
    for number, line in enumerate(text.splitlines(), 1):
        if include := INCLUDE.match(line):
            in_header = path.suffix == ".h"
            if fault := include_fault(layer, in_header, *include.groups(), path.as_posix()):
                yield number, fault
        elif layer == "engine" and GAME_WORD.search(line):
            yield number, "the engine knows nothing of the game"


def main():
    source = Path(__file__).resolve().parents[2] / "src"
    paths = sorted(path for path in source.rglob("*") if path.suffix in (".h", ".cpp"))
    faults = [
        f"src/{path.relative_to(source)}:{number}: {fault}"
        for path in paths
        for number, fault in faults_in(path.relative_to(source), path.read_text("utf-8"))
    ]
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
