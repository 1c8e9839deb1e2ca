"""Troll crystals, which want a match of each of their colours beside them, and troll balls that
roll along their paths to a cairn."""
from .. import LevelError, Typed, area_word, cell_word, color_number, finisher, tile_text


@area_word("trollcrystal")
def troll_crystal(area, colors=4):
    """A crystal over two by two cells that asks for four to seven colours."""
    if not 4 <= colors <= 7:
        raise LevelError(f"a troll crystal asks for 4 to 7 colours, not {colors}")
    if (area.rows, area.cols) != (2, 2):
        raise LevelError("a troll crystal covers two by two cells")
    area.board.add_item("TrollCrystalCreatorController", "trollCrystals", {
        **area.rectangle(), "trollCrystalType": colors - 4, "hitsToSpawn": colors, "startingHits": 0})


STRUCTURES = "TrollBallStructureController"
BALL = "NVTile_TrollBall"
PATH_LAYER = "TrollPath"


@area_word("trollcairn")
def troll_cairn(area, balls=0):
    """A cairn over two cells, one above the other, at the end of troll paths, with `balls` of its
    three balls already on it."""
    if not 0 <= balls <= 2:
        raise LevelError(f"a troll cairn starts with 0 to 2 balls, not {balls}")
    if (area.rows, area.cols) != (2, 1):
        raise LevelError("a troll cairn covers two cells, one above the other")
    area.board.add_item(STRUCTURES, "trollBallStructures", {
        **area.rectangle(), "trollBallStructureType": balls, "trollPathCellPositionInfo": []})
    for cell in area.cells:
        cell.troll_cairn = True


@cell_word("trollball")
def troll_ball(cell, snow=0, crate=None, layers=1):
    """A troll ball at the start of its path; with `snow` it is hidden in a snowdrift of so many
    layers until the drift is swept away, and with `crate=red` (or `crate=any`) in a painted crate
    of `layers` layers that only matches of its colour beside it break."""
    if snow and crate:
        raise LevelError("a troll ball hides in snow or in a crate, not both")
    if snow:
        if not 1 <= snow <= 3:
            raise LevelError(f"snow has 1 to 3 layers, not {snow}")
        cell.set_tile("NVTile_Snow", NumLayers=snow, spawnData=Typed("TILE", tile_text(BALL)))
    elif crate:
        if not 1 <= layers <= 3:
            raise LevelError(f"a crate has 1 to 3 layers, not {layers}")
        box_color = 0 if crate == "any" else color_number(crate)
        cell.set_tile("ZRTile_SurpriseCrate", NumLayers=layers, boxColor=box_color,
                      spawnData=Typed("TILE", tile_text(BALL)))
    else:
        cell.set_tile(BALL)
    cell.troll_ball = True
    cell.add_layer(PATH_LAYER, indestructible=True)


@cell_word("trollpath")
def troll_path(cell):
    """A cell of a troll path: the path goes from each ball along touching path cells to a cairn."""
    cell.troll_path = True
    cell.add_layer(PATH_LAYER, indestructible=True)


@finisher
def troll_paths(board):
    """Follows each ball's path to its cairn."""
    starts = [cell for cell in board.cells if getattr(cell, "troll_ball", False)]
    if not starts:
        return
    structures = board.controllers.get(STRUCTURES, {}).get("trollBallStructures", [])
    for start in starts:
        path, cell = [start], start
        while True:
            around = [board.find(cell.row + down, cell.col + right) for down, right in ((-1, 0), (1, 0), (0, -1), (0, 1))]
            ahead = [next_cell for next_cell in around if next_cell and next_cell not in path and
                     (getattr(next_cell, "troll_path", False) or getattr(next_cell, "troll_ball", False))]
            if len(ahead) > 1:
                raise LevelError(f"the troll path from {start.row},{start.col} forks at {cell.row},{cell.col}")
            if ahead:
                if getattr(ahead[0], "troll_ball", False):
                    raise LevelError(f"the troll path from {start.row},{start.col} runs into another ball")
                cell = ahead[0]
                path.append(cell)
                continue
            end = [next_cell for next_cell in around if next_cell and getattr(next_cell, "troll_cairn", False)]
            if len(end) != 1:
                raise LevelError(f"the troll path from {start.row},{start.col} does not end beside one cairn")
            path.append(end[0])
            break
        cairn = next((item for item in structures
                      if item["rowOrigin"] <= end[0].row <= item["rowOrigin"] + item["height"] and
                      item["columnOrigin"] == end[0].col), None)
        cairn["trollPathCellPositionInfo"].append({
            "trollStructureParentNumber": structures.index(cairn),
            "trollBallTrollPathPosition": [{"Row": step.row, "Col": step.col} for step in path]})
    for item in structures:
        if len(item["trollPathCellPositionInfo"]) > 3 - item["trollBallStructureType"]:
            raise LevelError(f"the troll cairn at {item['rowOrigin']},{item['columnOrigin']} has more balls "
                             "coming than it has room for")
