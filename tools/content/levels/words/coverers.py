"""Obstacles that lie over several cells."""
from .. import LevelError, area_word
from ..model import NO_TILE


@area_word("carrots")
def carrots(area, count=6):
    """A bed of two by two cells, for the goal `apples`."""
    area.rectangle()
    if (area.rows, area.cols) != (2, 2) or not 1 <= count <= 6:
        raise LevelError("a bed is two cells square and holds one to six carrots")
    for cell in area.cells:
        cell.set_tile(NO_TILE)
    area.board.add_item("AppleTrayCreatorController", "Panels", {
        "OriginRow": area.row, "OriginCol": area.col, "HorizontalSize": 1, "VerticalSize": 1, "Lives": count})
