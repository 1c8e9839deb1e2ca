"""Troll crystals, which want a match of each of their colours beside them."""
from .. import LevelError, area_word


@area_word("trollcrystal")
def troll_crystal(area, colors=4):
    """A crystal over two by two cells that asks for four to seven colours."""
    if not 4 <= colors <= 7:
        raise LevelError(f"a troll crystal asks for 4 to 7 colours, not {colors}")
    if (area.rows, area.cols) != (2, 2):
        raise LevelError("a troll crystal covers two by two cells")
    area.board.add_item("TrollCrystalCreatorController", "trollCrystals", {
        **area.rectangle(), "trollCrystalType": colors - 4, "hitsToSpawn": colors, "startingHits": 0})
