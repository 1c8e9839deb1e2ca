"""Surprise boxes, which send new tiles across the board as they burst open."""
from .. import LevelError, Typed, cell_word, directive, position, spawn_rule, tile_text
from ..model import WEIGHT

CONTROLLER = "SurpriseBoxController"


@directive("surprises")
def surprises(board, *templates, count=1, layers=3, cells=()):
    """What the board's boxes give (templates, or plain tiles without any), how many, and their
    layers. `cells=[[r,c],...]` are where their tiles would rather land."""
    if not 1 <= layers <= 3:
        raise LevelError(f"a surprise box has 1 to 3 layers, not {layers}")
    record = board.controller(CONTROLLER, TotalTilesToSpawn=count, NumLayers=layers,
                              Spawners=[position(tuple(cell)) for cell in cells])
    if templates:
        record["SpawnRule"] = spawn_rule({tile_text(template): WEIGHT for template in templates})


@cell_word("surprise")
def surprise(cell, layers=None, gives=None, count=None):
    """A number of its own overrides the board's layers; so do `gives` and `count`."""
    cell.set_tile("NVTile_SurpriseBox")
    cell.board.controller(CONTROLLER)
    if layers is not None:
        cell.tile_properties.update(OverrideNumLayers=True, NumLayers=layers)
    if gives:
        cell.tile_properties["OverrideSpawnRule"] = Typed("SPAWNRULE", spawn_rule({tile_text(gives): WEIGHT}))
    if count is not None:
        cell.tile_properties["OverrideSpawnCount"] = count
