"""Standing stones over several cells that charge with hits and send tiles of their colour."""
from .. import LevelError, area_word


@area_word("monolith")
def monolith(area, kind=1, hits=3, start=0, count=3):
    """`kind` 1 sends red tiles, 2 green ones and 3 super-chargers; `hits` charge it, `count` tiles
    go out per volley."""
    if kind not in (1, 2, 3) or hits < 1 or count < 1:
        raise LevelError("a monolith is of kind 1 to 3, with at least one hit and one tile a volley")
    if kind == 3:
        area.board.needs_tiles("ZRTile_SuperCharger")
    area.board.add_item("MonolithCreatorController", "Monoliths", {
        **area.rectangle(), "monolithType": kind - 1, "hitsToSpawn": hits, "startingHits": start,
        "tilesToSpawnCount": count})
