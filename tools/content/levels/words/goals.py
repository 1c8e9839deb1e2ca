"""The goals that any board can have."""
from functools import partial

from .. import COLORS, color_number, goal_word, whole
from ..model import MOST_OF_A_GOAL


def amount(count):
    return {"isRequireAll": True} if count == "all" else {"numberRequired": whole(count, 1, MOST_OF_A_GOAL, "a goal")}


def collect(serializer, board, what, count, color=None):
    """`what` is a colour of the plain tile, or a name from the tile-kind table."""
    entry = {"tileType": 0 if what in COLORS else board.kind(what), **amount(count)}
    if color := what if what in COLORS else color:
        entry.update(isByColor=True, tileColor=color_number(color))
        board.favoured_colors.add(color)
    board.goal(serializer).setdefault("destroyTiles", []).append(entry)


goal_word("collect")(partial(collect, "WinCollectSerializer"))
goal_word("step")(partial(collect, "WinCollectSequentialSerializer"))


@goal_word("drop")
def drop(board, count):
    collect("ZRDropWinSerializer", board, "PetitFour", count)


def clear(behavior, board, name, count="all"):
    if count == "all":  # The screens before the level show the document's number.
        stacks = [cell.piece_properties["Layers"].value for cell in board.cells if "Layers" in cell.piece_properties]
        hits = [layer["NumberOfLayers"] for stack in stacks for layer in stack["Layers"] if layer["Name"] == name]
        required = {"isRequireAll": True, "numberRequired": sum(hits) if behavior == "Individual" else len(hits)}
    else:
        required = amount(count)
    entry = {"layerName": name, "countBehavior": behavior, **required}
    board.goal("WinLayerClearSerializer").setdefault("layerClearPairs", []).append(entry)


goal_word("layers")(partial(clear, "Individual"))
goal_word("stacks")(partial(clear, "Combined"))


def everything(serializer, board):
    board.goal(serializer)


for word, name in {"apples": "WinCollectApplesSerializer", "sleds": "WinCollectSledsSerializer",
                   "trees": "WinCollectTreeMechanicSerializer", "balls": "WinCollectTrollBallsSerializer",
                   "crystals": "WinCollectTrollCrystalsSerializer", "symbols": "ZRFindSymbolsSerializer",
                   "carpet": "WinSpreadCarpetEveryPiece"}.items():
    goal_word(word)(partial(everything, name))


@goal_word("notes")
def notes(board, count):
    board.goal("WinCollectBellNotesSerializer", notesToCollect=whole(count, 1, MOST_OF_A_GOAL, "a goal"))


@goal_word("quilts")
def quilts(board, count):
    board.goal("WinCollectQuiltsSerializer", quiltsToCollect=whole(count, 1, MOST_OF_A_GOAL, "a goal"))
