"""Blockers and drop items. The number after a blocker's symbol is its layers."""
from functools import partial

from .. import LevelError, Typed, cell_word, tile_text
from ..model import NORMAL_TILE


def blocker(template, most_layers, cell, layers=1, color=None, holds=None):
    """`color` hides a plain tile of that colour in it, and `holds` a tile of that template."""
    if not 1 <= layers <= most_layers:
        raise LevelError(f"{template} has 1 to {most_layers} layers, not {layers}")
    cell.set_tile(template, NumLayers=layers)
    if color or holds:
        cell.tile_properties["spawnData"] = Typed("TILE", tile_text(holds or NORMAL_TILE, color))


for word, template, most_layers in [("snow", "NVTile_Snow", 3), ("ice", "NVTile_Ice", 4), ("crate", "NVTile_Crate", 3),
                                    ("pinecone", "NVTile_Pinecone", 2), ("coals", "NVTile_HotCoals", 3)]:
    cell_word(word)(partial(blocker, template, most_layers))


@cell_word("moss")
def moss(cell):
    cell.set_tile("NVTile_Moss")
    cell.board.controller("MossController")


@cell_word("cake")
def cake(cell):
    cell.set_tile("NVTile_PetitFour")
