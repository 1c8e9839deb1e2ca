"""Conveyor belts: `belt 2,0 2,1 2,2 ...` lists a belt's cells in the order the tiles travel."""
from .. import LevelError, directive

NONE, LEFT, TOP, RIGHT, BOTTOM = range(5)


def _sense(a, b):
    """The way from a cell to the one beside it; rows count down the board."""
    step = (b[0] - a[0], b[1] - a[1])
    return {(0, -1): LEFT, (-1, 0): TOP, (0, 1): RIGHT, (1, 0): BOTTOM}.get(step, NONE)


@directive("belt")
def belt(board, *cells):
    """A belt through the cells in order. When its last cell touches its first it is a loop; otherwise
    the last cell hands its tile back to the first, sliding it out at the one end and in at the
    other, so the two must share a row or a column."""
    cells = [tuple(cell) for cell in cells]
    if len(cells) < 2:
        raise LevelError("a belt needs at least two cells")
    if len(set(cells)) != len(cells):
        raise LevelError("a belt passes through a cell only once")
    for a, b in zip(cells, cells[1:]):
        if _sense(a, b) == NONE:
            raise LevelError(f"the belt's cells {a} and {b} do not touch")
    first, last = cells[0], cells[-1]
    loops = _sense(last, first) != NONE
    if not loops and first[0] != last[0] and first[1] != last[1]:
        raise LevelError("a belt that is no loop starts and ends in one row or column")
    items = []
    for index, cell in enumerate(cells):
        after, before = cells[(index + 1) % len(cells)], cells[index - 1]
        jumps = index == len(cells) - 1 and not loops
        sense = _sense(before, cell) if jumps else _sense(cell, after)
        items.append({"Row": cell[0], "Col": cell[1], "NextRow": after[0], "NextCol": after[1],
                      "PrevRow": before[0], "PrevCol": before[1], "Sense": sense, "IsTeleport": jumps})
    board.add_item("ZRConveyorBeltController", "ConveyorBelts", {"cells": items, "cont": len(items)})
