"""Trees over several cells that shed leaves over the board; the leaves are the layer Leaves."""
from .. import LevelError, area_word, finisher, position
from ..model import NORMAL_PIECE

CONTROLLER = "TreeMechanicCreatorController"
LAYERED_PIECE = "ZRDynamicLayeredBoardPiece"


@area_word("tree")
def tree(area, leaves=4, cells=()):
    """Sheds `leaves` leaves each time it blows, first onto `cells=[[r,c],...]`."""
    if leaves < 0:
        raise LevelError("a tree sheds no fewer than no leaves")
    record = area.board.controller(CONTROLLER)
    record.setdefault("treeMechanicInfos", []).append({**area.rectangle(), "leaveSpawnsPerHit": leaves})
    spawners = record.setdefault("Spawners", [])
    for cell in cells:
        if position(tuple(cell)) not in spawners:
            spawners.append(position(tuple(cell)))


@finisher
def leaves_can_land(board):
    """Leaves land only on cells that can hold layers."""
    if CONTROLLER not in board.controllers:
        return
    for cell in board.cells:
        if cell.piece == NORMAL_PIECE and not cell.is_hole:
            cell.piece = LAYERED_PIECE
