"""Blockers drawn by their layers, the thornbush, the tinker's charger and the old standing stone;
and growers drawn by their neighbours or by their growth, the box hedge and the sapling."""
from functools import partial

from .. import LevelError, cell_word, finisher


def layered(template, most_layers, cell, layers=None):
    if layers is not None and not 1 <= layers <= most_layers:
        raise LevelError(f"{template} has 1 to {most_layers} layers, not {layers}")
    if layers is None:
        cell.set_tile(template)
    else:
        cell.set_tile(template, NumLayers=layers)


for word, template, most_layers in [("thornbush", "NVTile_Thornbush", 2), ("charger", "ZRTile_Charger", 3),
                                    ("oldstone", "ZRTile_Boulder", 1), ("hedge", "NVTile_Hedge", 1),
                                    ("sapling", "NVTile_Sapling", 1)]:
    cell_word(word)(partial(layered, template, most_layers))



# The hedge and the thornbush share their kinds with the bramble and the thistle: a goal that counts
# that kind on a board that holds them shows them.
GOAL_PICTURES = {"NVTile_Hedge": ("BlockerGrower", "Hedge_Goal"),
                 "NVTile_Thornbush": ("GrowerRegenerable", "Thornbush_Goal")}


@finisher
def goal_pictures(board):
    templates = {cell.tile for cell in board.cells}
    pictures = {board.kind(kind): picture for template, (kind, picture) in GOAL_PICTURES.items() if template in templates}
    for goal in board.goals.values():
        for entry in goal.get("destroyTiles", []):
            if entry["tileType"] in pictures and not entry.get("isByColor"):
                entry.setdefault("picture", pictures[entry["tileType"]])
