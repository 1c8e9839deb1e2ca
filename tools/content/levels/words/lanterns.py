"""Darkness over the whole board, and the lanterns that light it."""
from .. import LevelError, Typed, cell_word, directive, finisher

LANTERN = "NVTile_Lantern"
DARKNESS = "LanternDarknessController"


@directive("dark")
def dark(board):
    """Every playable cell starts dark; only lanterns light them."""
    board.controller(DARKNESS)


@cell_word("lantern")
def lantern(cell, pattern="Cross", lit=False):
    """`pattern` names a light pattern; `lit` lights the lantern as the level starts."""
    cell.set_tile(LANTERN, lightPatternName=Typed("LanternLightConfig", pattern))
    if lit:
        cell.tile_properties["isEmitting"] = True


@finisher
def dark_boards_have_a_lit_lantern(board):
    if DARKNESS not in board.controllers:
        return
    if not any(cell.tile == LANTERN and cell.tile_properties.get("isEmitting") for cell in board.cells):
        raise LevelError("a dark board needs a lantern that is lit at the start: lantern lit=true")
