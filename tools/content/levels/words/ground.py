"""What lies under the tiles."""
from .. import cell_word


@cell_word("leaves")
def leaves(cell, depth=1):
    cell.add_layer("Leaves", depth)


@cell_word("frost")
def frost(cell, fogged=False):
    """A cell that starts with carpet, from which the rest of the board can take it."""
    cell.set_piece("ZRFogCarpetBoardPiece" if fogged else "ZRCarpetBoardPiece")
    cell.board.controller("ZRCarpetPieceController")
