"""Walls on the seams between cells. A wall stands on a cell's left or top side."""
from .. import LevelError, cell_word

CONTROLLER = "WallPiecesController"
SIDES = {"left": (1, "leftWallLayer"), "top": (2, "topWallLayer")}


@cell_word("wall")
def wall(cell, side="left", layers=1):
    """`side` is left, top or both; `layers` is 1 or 2."""
    if not 1 <= layers <= 2:
        raise LevelError(f"a wall has 1 or 2 layers, not {layers}")
    sides = ["left", "top"] if side == "both" else [side]
    for name in sides:
        if name not in SIDES:
            raise LevelError(f'a wall stands on the "left" or "top" of a cell, or "both", not "{name}"')
        bit, key = SIDES[name]
        cell.seam["boardSeamPieces"] = cell.seam.get("boardSeamPieces", 0) | bit
        cell.seam[key] = layers
    cell.seam.setdefault("wallPieceDistanceFromCenter", 50.4)
    cell.board.controller(CONTROLLER)
