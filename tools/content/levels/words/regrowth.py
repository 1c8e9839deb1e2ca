"""Blockers that come back: brambles that spread, thistles and crates that regrow."""
from .. import LevelError, cell_word, directive

REGENERATOR = "ZRRegeneratorController"
REPLICATOR = "ZRReplicatorController"
THISTLE_KIND = "GrowerRegenerable"


def _layers(word, layers):
    if not 1 <= layers <= 3:
        raise LevelError(f"a {word} has 1 to 3 layers, not {layers}")
    return layers


@cell_word("bramble")
def bramble(cell, layers=1):
    cell.set_tile("NVTile_Bramble", NumLayers=_layers("bramble", layers))


@cell_word("thistle")
def thistle(cell, layers=1):
    cell.set_tile("NVTile_Thistle", NumLayers=_layers("thistle", layers))


@cell_word("regrowcrate")
def regrow_crate(cell, layers=1, most=3):
    """A crate that its island regrows, up to `most` layers, three moves after its last hit."""
    cell.set_tile("NVTile_Crate", NumLayers=_layers("crate", layers), canRegen=True, maxRegenLayers=most)


@directive("regrow")
def regrow(board, moves=1, layers=1):
    """After so many moves, a thistle grows a layer back after every move."""
    record = board.controller(REGENERATOR)
    record.setdefault("RegenerationGroups", []).append(
        {"TypeToRegenerate": board.kind(THISTLE_KIND), "LayersToRegenerate": layers,
         "TurnsBeforeRegenerating": moves})


@directive("spread")
def spread(board, kind, moves=1, layers=1, blank=False):
    """Tiles of the kind spread to a neighbour after `moves` moves that destroyed none of them."""
    record = board.controller(REPLICATOR, CanGrowOnBlankPieces=blank)
    record.setdefault("ReplicationGroups", []).append(
        {"TypeToReplicate": board.kind(kind), "LayersToReplicateWith": layers, "TurnsBeforeReplicating": moves})


@directive("spreadlayered")
def spread_layered(board, kind, moves=1, layers=1, blank=False):
    """Layered growers of the kind spread after `moves` moves without a hit, even one that only
    strips a layer; a regrowing grower spreads first from tiles down to one layer."""
    record = board.controller("ZRReplicatorLayeredController", CanGrowOnBlankPieces_Layered=blank)
    record.setdefault("ReplicationLayeredGroups", []).append(
        {"TypeToReplicate": board.kind(kind), "LayersToReplicateWith": layers, "TurnsBeforeReplicating": moves})
