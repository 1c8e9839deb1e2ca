"""Rasterises every SVG into atlas pages, and adds a Sprite asset for each drawing."""
import sys

from art import raster
from art.atlas import build_atlases
from art.sources import ArtError
from project import KINDS

ORDER = 40


def run(project):
    # A palette that is no asset of the game's serves the drawings only.
    project.entries = [entry for entry in project.entries
                       if entry.kind in KINDS or not entry.source.endswith("palette.json")]
    raster.CACHE = project.cache / "art"
    try:
        sprites = build_atlases(project.source, project.output / "atlases")
    except ArtError as error:
        sys.exit(f"error: {error}")
    for drawing, record in sprites:
        entry = {"asset": drawing.name, "type": "Sprite", "labels": drawing.labels, **record}
        project.add(project.relative(drawing.file), entry)
