"""The lines that set up a level or a board as a whole."""
from .. import LevelError, color_number, directive, position, spawn_rule, tile_text, whole
from ..model import FEWEST_COLORS, MOST_MOVES, MOST_SECONDS, WEIGHT


@directive("moves")
def moves(board, count):
    board.level.set_limit("LoseMovesSerializer", startMoves=whole(count, 1, MOST_MOVES, "moves"))


@directive("seconds")
def seconds(board, count):
    board.level.set_limit("LoseTimeSerializer", totalTime=whole(count, 1, MOST_SECONDS, "seconds"))


@directive("marks")
def marks(board, *percentages):
    """Marks along the goal bar of a timed level, each at so many percent of its goals."""
    if any(not 0 < whole(p, 1, 100, "a mark") <= 100 for p in percentages):
        raise LevelError("a mark stands between 1 and 100 percent of the goals")
    board.prizes = [{"percentageToGrant": p} for p in sorted(percentages)]


@directive("colors")
def colors(board, *names, **weights):
    board.colors = {**dict.fromkeys(names, WEIGHT), **weights}
    for name, weight in board.colors.items():
        color_number(name)
        whole(weight, 1, 1000, f"the weight of {name}")
    if len(board.colors) < FEWEST_COLORS:
        raise LevelError(f"a board needs at least {FEWEST_COLORS} colours, or no tile could ever be matched")


@directive("difficulty")
def difficulty(board, internal, shown="Normal"):
    board.level.settings.update(internalDifficultyCategory=internal, messagedDifficultyCategory=shown)


@directive("set")
def set_keys(board, **keys):
    board.level.settings.update(keys)


@directive("tiles")
def tiles(board, *templates):
    board.needs_tiles(*templates)


@directive("controller")
def controller(board, name, **settings):
    board.controller(name, **settings)


@directive("supply")
def supply(board, template, *cells, color=None, most=1, least=0, total=0, controller="ZRSpawnerController", **settings):
    """Keeps special tiles coming, through the given spawner cells or all of them."""
    board.controller(controller, SpawnRule=spawn_rule({tile_text(template, color): WEIGHT}),
                     Spawners=[position(cell) for cell in cells or board.spawner_cells()],
                     MaxTilesOnBoard=most, MaxTilesToSpawnPerTurn=1, minTilesOnBoard=least,
                     TotalTilesToSpawn=total).update(settings)
