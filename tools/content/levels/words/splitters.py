"""Seed pods that split into smaller ones when hit; the goal `collect Splitters N` counts points."""
from .. import LevelError, cell_word, position

CONTROLLER = "SplittersController"


@cell_word("splitter")
def splitter(cell, layers=3):
    if not 1 <= layers <= 3:
        raise LevelError(f"a splitter has 1 to 3 layers, not {layers}")
    cell.set_tile("NVTile_Splitters", NumLayers=layers)
    cell.board.controller(CONTROLLER)


@cell_word("nosplit")
def no_split(cell):
    """A cell where no piece of a splitter lands."""
    cell.board.add_item(CONTROLLER, "Spawners", position(cell))
