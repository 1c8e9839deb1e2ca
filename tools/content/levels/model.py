"""A level while it is being expanded, and its document."""
import json
import re
from dataclasses import dataclass

COLORS = ("none", "red", "green", "cyan", "yellow", "orange", "pink", "blue")
FALL = {"Bottom": (1, 0), "Top": (-1, 0), "Left": (0, -1), "Right": (0, 1)}
NAMESPACE = "Pelvar.Quillmoor.MatchGame."
NORMAL_TILE, RANDOM_TILE, NO_TILE = "ZRTile_Normal", "ZRTile_Random", "ZRTile_Empty"
NORMAL_PIECE, HOLE = "ZRNormalBoardPiece", "ZREmptyBoardPiece"
TILE_ADDRESS = re.compile(r"Match3/Tiles/(.+)\.prefab")
WEIGHT, FAVOURED_WEIGHT = 10, 14
# What the game supports; docs/levels.md says the same. Beyond them play stalls or crawls.
LARGEST_BOARD = 12  # Rows, and columns.
MOST_MOVES, MOST_SECONDS, MOST_OF_A_GOAL = 500, 3600, 5000
FEWEST_COLORS = 2


class LevelError(Exception):
    """A fault in a level source; the step adds the file and the line."""


@dataclass
class Typed:
    """A property value of a kind that its Python type does not tell: Typed("TILE", "ZRTile_Normal;1;0")."""
    kind: str
    value: object


def whole(value, least, most, what):
    """`value` as a whole number from `least` to `most`, or a LevelError that says what it is."""
    if isinstance(value, bool) or not isinstance(value, int):
        raise LevelError(f"{what} must be a whole number, not {json.dumps(value)}")
    if not least <= value <= most:
        raise LevelError(f"{what} must be from {least} to {most}, not {value}")
    return value


def color_number(name):
    if name not in COLORS:
        raise LevelError(f'"{name}" is not one of: {", ".join(COLORS)}')
    return COLORS.index(name)


def position(cell):
    """A cell or a (row, col) pair as the document writes it."""
    row, col = cell if isinstance(cell, (tuple, list)) else (cell.row, cell.col)
    return {"Row": row, "Col": col}


def tile_text(template, color=None):
    return f"{template};{color_number(color) if color else -1};0"


def spawn_rule(weights, executions=-1):
    """A rule from {tile_text: weight}."""
    return {"ruleEntries": [{"tileToSpawn": tile, "spawnWeight": weight} for tile, weight in weights.items()],
            "numberOfExecutions": executions}


def _properties(values):
    kinds = {bool: "BOOL", int: "INTEGER", float: "FLOAT", str: "STRING"}
    typed = {name: value if isinstance(value, Typed) else Typed(kinds.get(type(value), "NONE"), value)
             for name, value in values.items()}
    return {"Properties": [{"Name": name, "RawValue": it.value, "ValueType": it.kind} for name, it in typed.items()]}


def _record(template, properties):
    return {"Id": template, **({"Properties": _properties(properties)} if properties else {})}


class Catalogue:
    """What levels need to know of the rest of the content."""

    def __init__(self, entries):
        self.kinds, self.tiles, self.tiles_of_every_level = [], [], []
        for entry in entries:
            if entry.kind == "asset" and entry.data.get("type") == "TileTypeAsset":
                self.kinds = [row["tileName"] for row in entry.data.get("tileNames", [])]
            addresses = entry.data.get("address", [])
            for address in addresses if isinstance(addresses, list) else [addresses]:
                if tile := TILE_ADDRESS.fullmatch(address):
                    self.tiles.append(tile[1])
                    if "EveryLevel" in entry.data.get("labels", []):
                        self.tiles_of_every_level.append(tile[1])


class Cell:
    def __init__(self, board, row, col):
        self.board, self.row, self.col = board, row, col
        self.piece, self.piece_properties = NORMAL_PIECE, {}
        self.tile, self.tile_properties = RANDOM_TILE, {}
        self.gravity = None  # The board's, unless it is set.
        self.is_hole = False
        self.spawns = None  # Decided by the flow of tiles, unless it is set.
        self.spawner = {}  # Further keys of the spawner's record.
        self.first_tile_rule = None
        self.seam = {}

    def set_piece(self, template, **properties):
        self.piece = template
        self.piece_properties.update(properties)

    def set_tile(self, template, **properties):
        self.tile = template
        self.tile_properties.update(properties)

    def add_behavior(self, name, **settings):
        self.piece_properties[name] = Typed("BOARDPIECEBEHAVIOR", settings)

    def add_layer(self, name, hits=1, indestructible=False):
        """Puts a named layer under those that the cell has."""
        self.piece = "ZRDynamicLayeredBoardPiece"
        stack = self.piece_properties.setdefault("Layers", Typed("BOARDPIECELAYER", {"Layers": []}))
        stack.value["Layers"].append({"Name": name, "NumberOfLayers": hits, "IsIndestructible": indestructible})

    def downstream(self):
        """The next cell along this one's gravity that is no hole."""
        down, right = FALL[self.gravity or self.board.gravity]
        cell = self.board.find(self.row + down, self.col + right)
        while cell and cell.is_hole:
            cell = self.board.find(cell.row + down, cell.col + right)
        return cell

    def tile_document(self):
        record = _record(self.tile, self.tile_properties)
        return {**record, "InitialTileSpawnRule": self.first_tile_rule} if self.first_tile_rule else record

    def document(self):
        gravity = self.gravity or self.board.gravity
        turned = {"gravityDirection": Typed("GRAVITY", gravity)} if gravity != "Bottom" else {}
        record = {"BoardPiece": _record(self.piece, {**turned, **self.piece_properties}), "Tile": self.tile_document()}
        if self.spawns:
            record["Spawner"] = {"Id": "Spawner", **self.spawner}
        if self.seam:
            record["boardSeam"] = {"hasWallPieces": True, **self.seam}
        return record


class Area:
    """Touching cells with the same symbol."""

    def __init__(self, cells):
        self.cells, self.board = cells, cells[0].board
        self.row, self.col = min(cell.row for cell in cells), min(cell.col for cell in cells)
        self.rows = max(cell.row for cell in cells) - self.row + 1
        self.cols = max(cell.col for cell in cells) - self.col + 1

    def rectangle(self):
        """The keys that place a large obstacle; a stored size is the extent minus one."""
        if len(self.cells) != self.rows * self.cols:
            raise LevelError(f"the cells from {self.row},{self.col} are no rectangle")
        return {"rowOrigin": self.row, "columnOrigin": self.col, "width": self.cols - 1, "height": self.rows - 1}


class Board:
    def __init__(self, level):
        self.level = level
        self.rows = []
        self.gravity = "Bottom"
        self.colors = dict(level.boards[-1].colors) if level.boards else dict.fromkeys(COLORS[1:6], WEIGHT)
        self.favoured_colors = set()  # More likely when the level eases off.
        self.controllers, self.goals, self.tiles = {}, {}, []
        self.prizes = []  # Marks on the goal bar of a timed level.

    @property
    def cells(self):
        return [cell for row in self.rows for cell in row]

    def find(self, row, col):
        return self.rows[row][col] if 0 <= row < len(self.rows) and 0 <= col < len(self.rows[0]) else None

    def kind(self, name):
        """The number of a row of the tile-kind table."""
        if name not in self.level.catalogue.kinds:
            raise LevelError(f'no kind of tile is called "{name}"')
        return self.level.catalogue.kinds.index(name)

    def controller(self, name, **settings):
        """The board's record of that controller, which is added on first use."""
        record = self.controllers.setdefault(name, {"Id": name})
        record.update(settings)
        return record

    def add_item(self, controller, key, item):
        self.controller(controller).setdefault(key, []).append(item)

    def goal(self, serializer, **payload):
        """The payload of that goal, which is added on first use."""
        record = self.goals.setdefault(NAMESPACE + serializer, {})
        record.update(payload)
        return record

    def needs_tiles(self, *templates):
        """Names templates that appear only during play. Those that the board mentions are found."""
        self.tiles += templates

    def spawner_cells(self):
        """Unless a cell says otherwise, tiles enter wherever no other cell feeds the board."""
        playable = [cell for cell in self.cells if not cell.is_hole]
        fed = {cell.downstream() for cell in playable}
        return [cell for cell in playable if (cell not in fed if cell.spawns is None else cell.spawns)]

    def _spawn_rules(self):
        easy = {color: weight * FAVOURED_WEIGHT // WEIGHT if color in self.favoured_colors else weight
                for color, weight in self.colors.items()}
        free_fall = dict.fromkeys([*self.colors, *COLORS[1:]], WEIGHT)
        return [spawn_rule({tile_text(NORMAL_TILE, color): weight for color, weight in weights.items()})
                for weights in (self.colors, easy, free_fall)]

    def document(self):
        for cell in self.spawner_cells():
            cell.spawns = True
        record = {"NumRows": len(self.rows), "NumCols": len(self.rows[0]),
                  "Cells": [cell.document() for cell in self.cells],
                  "spawnRules": self._spawn_rules(),
                  "Controllers": list(self.controllers.values()),
                  "hasWallPieces": any(cell.seam for cell in self.cells),
                  "prizes": self.prizes}
        catalogue, mentioned = self.level.catalogue, set(re.findall(r"\w+", json.dumps(record)))
        tiles = [NORMAL_TILE, *catalogue.tiles_of_every_level, *self.tiles,
                 *(tile for tile in catalogue.tiles if tile in mentioned), *(cell.tile for cell in self.cells)]
        return {**record,
                "BoardPiecePrefabNames": list(dict.fromkeys([NORMAL_PIECE, *(cell.piece for cell in self.cells)])),
                "TilePrefabNames": list(dict.fromkeys(tiles)),
                "WinConditions": json.dumps(self.goals),
                "LoseConditions": json.dumps(self.level.limit)}


class Level:
    def __init__(self, catalogue):
        self.catalogue = catalogue
        self.boards = []
        self.settings = {"layoutPrefab": "Default", "messagedDifficultyCategory": "Normal"}
        self.limit = {}

    def set_limit(self, serializer, **payload):
        if self.limit:
            raise LevelError('a level has one limit: "moves" or "seconds"')
        self.limit = {NAMESPACE + serializer: payload}

    def document(self):
        if not self.limit:
            raise LevelError('a level needs "moves" or "seconds"')
        return {**self.settings, "boards": [board.document() for board in self.boards]}
