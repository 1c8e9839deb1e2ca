"""Plain cells, and the general forms for whatever has no word of its own."""
from functools import partial

from .. import COLORS, LevelError, Typed, cell_word, color_number, directive, spawn_rule, tile_text
from ..model import FALL, HOLE, NO_TILE, NORMAL_TILE, RANDOM_TILE, WEIGHT

TUNNEL = "ZREmptyTunnelBoardPiece"


def paint(color, cell):
    """Colours the cell's tile, which is a plain one unless another word says otherwise."""
    cell.set_tile(NORMAL_TILE if cell.tile == RANDOM_TILE else cell.tile, tileColor=Typed("COLOR", color_number(color)))


for name in COLORS[1:]:
    cell_word(name)(partial(paint, name))


def any_of(colors, executions=-1):
    return spawn_rule({tile_text(NORMAL_TILE, color): WEIGHT for color in colors}, executions)


@cell_word("random")
def random(cell, *colors):
    if colors:
        cell.first_tile_rule = any_of(colors)


@cell_word("bare")
def bare(cell):
    cell.set_tile(NO_TILE)


@cell_word("hole")
def hole(cell, tiles_pass=False):
    cell.is_hole = True
    cell.set_piece(TUNNEL if tiles_pass else HOLE, allowTileFalling=tiles_pass)
    cell.set_tile(NO_TILE)


cell_word("gap")(partial(hole, tiles_pass=True))


@cell_word("gravity")
@directive("gravity")
def gravity(cell_or_board, direction):
    if direction not in FALL:
        raise LevelError(f'"{direction}" is not one of: {", ".join(FALL)}')
    cell_or_board.gravity = direction


@cell_word("spawner")
def spawner(cell, *colors):
    cell.spawns = True
    if colors:
        cell.spawner.update(EnableTileSpawnRule=True, TileSpawnRules=[any_of(colors)])


@cell_word("first")
def first(cell, *colors):
    """A spawner whose first tiles have these colours, in order."""
    cell.spawns = True
    cell.spawner["FirstTimeSpawnRules"] = [any_of([color]) for color in colors]


@cell_word("nospawner")
def no_spawner(cell):
    cell.spawns = False


@cell_word("magnet")
def magnet(cell):
    cell.tile_properties["IsMagnetPriority"] = Typed("MAGNETPRIORITY", True)


@cell_word("tile")
def tile(cell, template, **properties):
    cell.set_tile(template, **properties)


@cell_word("piece")
def piece(cell, template, **properties):
    cell.set_piece(template, **properties)


@cell_word("behavior")
def behavior(cell, name, **settings):
    cell.add_behavior(name, **settings)


@cell_word("layer")
def layer(cell, name, hits=1, indestructible=False):
    cell.add_layer(name, hits, indestructible)
