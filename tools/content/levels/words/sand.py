"""Cells under sand or stone, and cells that wait to come into play."""
from .. import LevelError, cell_word


@cell_word("sand")
def sand(cell, layers=1, trinket=False):
    """Each tile destroyed on the cell takes a layer off: 2 is a flagstone over the sand, which
    may hide a trinket."""
    if layers not in (1, 2):
        raise LevelError("sand is one or two layers deep")
    cell.set_piece("ZRIlluminableGizmetBoardPiece", NumLayers=layers, hasGizmet=bool(trinket))


@cell_word("asleep")
def asleep(cell):
    """Covered, its tile held, until something wakes the board."""
    cell.set_piece("ZRExpandableBoardPiece")
