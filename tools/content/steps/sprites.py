"""Rasterises every SVG into atlas pages, and adds a Sprite asset for each drawing.

The sprites of an atlas marked `data-late` do not bring their pages: a SpriteAtlas asset, found by
the atlas's name, does, and the game loads it the first time one of them is needed.
"""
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
        sys.exit("error: " + str(error).replace(f"{project.source.resolve()}/", "content/")
                 .replace(f"{project.source}/", "content/"))
    late = {drawing.atlas: drawing for drawing, _ in sprites if drawing.late}
    pages = {atlas: {} for atlas in late}
    for drawing, record in sprites:
        entry = {"asset": drawing.name, "type": "Sprite", "labels": drawing.labels, **record}
        if drawing.atlas in late:
            entry["lateAtlas"] = drawing.atlas
            pages[drawing.atlas][record["page"]] = {key: record[key]
                                                    for key in ("page", "pageSize", "repeats", "opaque")}
        project.add(project.relative(drawing.file), entry)
    for atlas, drawing in late.items():
        if "/" in atlas:
            sys.exit(f"error: {project.relative(drawing.file)}: a late atlas needs a data-atlas name")
        project.add(project.relative(drawing.file),
                    {"asset": atlas, "type": "SpriteAtlas", "tag": atlas,
                     "pages": list(pages[atlas].values())})
