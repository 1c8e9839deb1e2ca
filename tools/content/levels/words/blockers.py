"""Blockers and drop items. The number after a blocker's symbol is its layers."""
from functools import partial

from .. import LevelError, Typed, cell_word, color_number, tile_text, whole
from ..model import NORMAL_TILE, position


def blocker(template, most_layers, cell, layers=1, color=None, holds=None):
    """`color` hides a plain tile of that colour in it, and `holds` a tile of that template."""
    if not 1 <= whole(layers, 1, most_layers, f"the layers of {template}") <= most_layers:
        raise LevelError(f"{template} has 1 to {most_layers} layers, not {layers}")
    cell.set_tile(template, NumLayers=layers)
    if holds and holds not in (NORMAL_TILE, *cell.board.level.catalogue.tiles):
        raise LevelError(f'{template} holds "{holds}", and no tile template is called that')
    if color:
        color_number(color)
    if color or holds:
        cell.tile_properties["spawnData"] = Typed("TILE", tile_text(holds or NORMAL_TILE, color))


for word, template, most_layers in [("snow", "NVTile_Snow", 3), ("ice", "NVTile_Ice", 4), ("crate", "NVTile_Crate", 3),
                                    ("pinecone", "NVTile_Pinecone", 2), ("coals", "NVTile_HotCoals", 3),
                                    ("bell", "NVTile_Bell", 1), ("carving", "NVTile_WoodCarving", 3),
                                    ("crystal", "NVTile_FrostCrystal", 3),
                                    ("irongem", "NVTile_IronGem", 2), ("stone", "NVTile_Stone", 1)]:
    cell_word(word)(partial(blocker, template, most_layers))


@cell_word("moss")
def moss(cell):
    cell.set_tile("NVTile_Moss")
    cell.board.controller("MossController")


@cell_word("cake")
def cake(cell):
    cell.set_tile("NVTile_PetitFour")


@cell_word("extramoves")
def extra_moves(cell, moves=1):
    cell.set_tile("NVTile_AddMoves", _movesToAdd=moves)


@cell_word("boostzone")
def boost_zone(cell, power_ups=False):
    """Boosts, and with `power_ups` the characters' powers too, land only on such cells."""
    cell.board.controller("NVBoostSpawnZoneController", controlPowerUpSpawnPoints=power_ups)
    cell.board.add_item("NVBoostSpawnZoneController", "SpawnPoints", position(cell))
