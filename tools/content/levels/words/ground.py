"""What lies under the tiles."""
from .. import LevelError, area_word, cell_word


@cell_word("leaves")
def leaves(cell, depth=1):
    cell.add_layer("Leaves", depth)


@cell_word("frost")
def frost(cell, fogged=False):
    """A cell that starts with carpet, from which the rest of the board can take it."""
    cell.set_piece("ZRFogCarpetBoardPiece" if fogged else "ZRCarpetBoardPiece")
    cell.board.controller("ZRCarpetPieceController")


@area_word("acorn")
def acorn(area, depth=1):
    """A buried symbol, and the leaves that hide it."""
    area.rectangle()
    if area.rows > 2 or area.cols > 2:
        raise LevelError("an acorn spans at most two cells each way")
    for cell in area.cells:
        cell.add_layer("Leaves", depth)
    layouts = area.board.controller("ZRBuriedSymbolCreatorController").setdefault("BuriedSymbols", [[]])
    layouts[0].append({"OriginRow": area.row, "OriginCol": area.col,
                       "HorizontalSize": area.cols - 1, "VerticalSize": area.rows - 1, "Variant": 0})
