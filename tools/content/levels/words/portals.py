"""Pairs of portals."""
from .. import LevelError, cell_word, finisher


@cell_word("portal")
def portal(cell, end, pair=1):
    """`I = portal in` and `O = portal out`; "I2" leads to "O2"."""
    if end not in ("in", "out"):
        raise LevelError('a portal is "in" or "out"')
    cell.portal = (pair, end)
    if end == "out":
        cell.spawns = False


@finisher
def join_portals(board):
    cells = [cell for cell in board.cells if hasattr(cell, "portal")]
    for cell in cells:
        pair, end = cell.portal
        others = [other for other in cells if other.portal == (pair, "out" if end == "in" else "in")]
        if len(others) != 1:
            raise LevelError(f"portal {pair} needs one way in and one way out")
        cell.add_behavior("Portal", isExitFromBoard=end == "in",
                          connectedRow=others[0].row, connectedCol=others[0].col)
