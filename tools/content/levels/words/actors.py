"""The goals of levels with board actors."""
from .. import goal_word
from .goals import collect


@goal_word("portions")
def portions(board, count):
    """Parcels that a scavenger drops onto the board, brought down to its bottom."""
    collect("ZRDropWinSerializer", board, "Portion", count)
    board.needs_tiles("NVTile_Portion")
