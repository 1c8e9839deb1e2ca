"""Quilts, tied with one to three knots; quilts of one group that touch come apart together."""
from .. import LevelError, cell_word

CONTROLLER = "QuiltsController"


@cell_word("quilt")
def quilt(cell, kind="A", layers=1, group=0):
    """`kind` is A, B or C; `group` ties the quilt to its neighbours of the same group."""
    if kind not in ("A", "B", "C") or not 1 <= layers <= 3:
        raise LevelError(f"a quilt is of kind A, B or C with 1 to 3 knots, not {kind} with {layers}")
    cell.set_tile(f"NVTile_Quilts_{kind}", NumLayers=layers)
    record = cell.board.controller(CONTROLLER)
    record.setdefault("_quiltsControllerInfo", []).append(
        {"row": cell.row, "col": cell.col, "quiltsColorGroup": group})
