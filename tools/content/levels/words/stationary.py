"""Obstacles that take a cell for themselves until they are cleared."""
from .. import LevelError, cell_word
from ..model import NO_TILE

EVERY_HIT = dict(isDestructible=True, byNeighborMatch=True, byNeighborDestroy=True, byForcedHitCover=True,
                 byHitCover=True, byDestroyEffects=True)


@cell_word("boulder")
def boulder(cell, layers=2):
    """Cracked by matches and power pieces beside it, and by boosts; gone with its last layer."""
    if layers not in (1, 2):
        raise LevelError("a boulder has one or two layers")
    cell.set_tile(NO_TILE)
    cell.add_layer("Boulder", layers)
    cell.add_behavior("Obstacle", **EVERY_HIT)


@cell_word("heap")
def heap(cell, layer="Leaves"):
    """A heap of that layer that nothing wears down; it goes once the goal of its layer is met,
    so that goal needs a number."""
    cell.set_tile(NO_TILE)
    cell.add_layer(layer, 1, indestructible=True)
    cell.add_behavior("Clearable", layerToClear=layer)


@cell_word("chime")
def chime(cell, layers=1):
    """A bell hung over the cell, rung by matches and power pieces beside it; for the goal
    `layers Chime`."""
    if layers not in (1, 2):
        raise LevelError("a chime has one or two layers")
    cell.set_tile(NO_TILE)
    cell.add_layer("Chime", layers)
    cell.add_behavior("Obstacle", **EVERY_HIT)
