"""Sleds frozen over two by two cells, which ride off along their lane once their ice is gone."""
from .. import LevelError, area_word
from ..model import NO_TILE

DIRECTIONS = {"up": 0, "right": 1, "down": 2, "left": 3}


@area_word("sled")
def sled(area, direction, start=0):
    """Rides `up`, `right`, `down` or `left` at the fifth hit of an effect or boost, `start` of
    them already dealt; for the goal `sleds`."""
    area.rectangle()
    if (area.rows, area.cols) != (2, 2):
        raise LevelError("a sled lies over two cells square")
    if direction not in DIRECTIONS:
        raise LevelError(f"a sled rides {', '.join(DIRECTIONS)}, not {direction}")
    if not 0 <= start <= 4:
        raise LevelError("a sled has 0 to 4 hits already dealt")
    for cell in area.cells:
        cell.set_tile(NO_TILE)
    area.board.add_item("SledCreatorController", "sleds", {
        **area.rectangle(), "sledDirection": DIRECTIONS[direction], "startingHits": start})
