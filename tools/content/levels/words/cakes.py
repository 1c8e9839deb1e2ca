"""Bakers' tables over several cells that bake cakes for the goal `drop N`."""
from .. import LevelError, area_word, position

CONTROLLER = "CakeMakerCreatorController"


@area_word("cakemaker")
def cake_maker(area, cakes=2, start=0, cells=()):
    """Bakes `cakes` cakes, one every third hit (`start` hits already dealt), which land on the
    cells `cells=[[r,c],...]`, shared by every table of the board."""
    if cakes < 1 or not 0 <= start <= 2:
        raise LevelError("a cake maker bakes at least one cake, with 0 to 2 hits already dealt")
    area.board.needs_tiles("NVTile_PetitFour")
    record = area.board.controller(CONTROLLER)
    record.setdefault("cakeMakers", []).append(
        {**area.rectangle(), "startingHits": start, "totalCakesToSpawn": cakes})
    spawners = record.setdefault("Spawners", [])
    for cell in cells:
        if position(tuple(cell)) not in spawners:
            spawners.append(position(tuple(cell)))
