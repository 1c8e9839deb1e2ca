/*
 * Sorts the tiles of the board into ranked candidate lists from which a crystal bomb's target can
 * be taken. A goal strategy fills the lists either straight from the goal's entries, through
 * TilesWantedBy, or by building the generic ranking and cutting it down to a few pieces, through
 * GetTargetsOn. The generic ranking calls abstractCustomSearchTiles, so that must be set first.
 * Board pieces are walked in the order of PiecesByColumn, which also fixes the order inside the
 * lists.
 */
#include "game/match3/specials/crystal/CrystalBombStrategies.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/LayeredBoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/specials/targeting/searches/MechanicSearches.h"
#include "game/match3/tiles/AuxiliarTile.h"
#include "game/match3/tiles/TileTypeAsset.h"
#include "game/match3/tiles/TriggerTile.h"

namespace quillmoor {

namespace {

using Piece = Ref<Match3BoardPiece>;
using Tile = Ref<AbstractTile>;

/// Column by column, each from the top.
PieceList PiecesByColumn() {
  PieceList pieces = AbstractAISearch::BoardPieces();
  // The sort has to be stable: it compares columns alone, so the order of rows inside a column is
  // the one BoardPieces delivered. The search below a drop item relies on that order.
  std::ranges::stable_sort(pieces, {}, [](Piece piece) { return piece->BoardPosition.col; });
  return pieces;
}

// An absent tile belongs to no family, so callers may pass piece->Tile() unchecked.
bool IsOfFamily(Tile tile, std::string_view family) {
  return tile && TileTypeAsset::Current()->GetTileFamily(tile->tileType) == family;
}

/// A tile is listed once for each entry that wants it.
TileList TilesWantedBy(const DestroyTilesList& entries, bool (*isUsable)(Piece)) {
  TileList tiles;
  for (const Piece& piece : PiecesByColumn()) {
    // The filter must turn down a piece without a tile, because the tile is used unchecked below.
    if (!isUsable(piece)) continue;
    const Tile tile = piece->Tile();
    for (const auto& entry : entries) {
      // An entry by colour passes over power pieces: with colour 3 wanted, a plain tile of colour
      // 3 is listed and a trigger of colour 3 is not. An entry by type compares nothing but the
      // type.
      const bool isWanted = entry->isByColor
                                ? tile->tileColor == entry->tileColor && !tile->isTrigger
                                : tile->tileType == entry->tileType;
      if (isWanted) tiles.push_back(tile);
    }
  }
  return tiles;
}

/// Of the apple trays only the last counts; its place at the end stays empty without one.
TileList Panels() {
  TileList panels;
  Tile appleTray;
  for (const auto& tile : AuxiliarTile::allAuxiliarTiles) {
    if (Obstacles::IsAppleTrayTile(tile)) {
      appleTray = tile;
    } else if (tile && !tile->cantBeTarget()) {
      panels.push_back(tile);
    }
  }
  // Pushed even when null, so readers of this list must skip an empty element, as GetTargetsOn
  // does.
  panels.push_back(appleTray);
  return panels;
}

}  // namespace

ENGINE_DESCRIBE(AbstractCustomSearchForCrystalBomb) {}
ENGINE_DESCRIBE(CustomSearchForCrystalBombFindMissionTile) {}
ENGINE_DESCRIBE(AbstractCustomActionForCrystalBomb) {}
ENGINE_DESCRIBE(CustomRecipeActionForCrystalBomb) {}
ENGINE_DESCRIBE(AbstractActionForCrystalBomb) {}
ENGINE_DESCRIBE(CrystalActionBasicTiles) {}
ENGINE_DESCRIBE(CrystalActionWinLayeredBoardPieces) {}
ENGINE_DESCRIBE(CrystalActionWinCollectTiles) {}
ENGINE_DESCRIBE(CrystalActionWinDestroyTiles) {}
ENGINE_DESCRIBE(CrystalActionIlluminablePieces) {}
ENGINE_DESCRIBE(CrystalActionZRWinDropTiles) {}

ENGINE_DESCRIBE(PairWinConditionAction) {
  ENGINE_FIELDS(winCondition, action, winConditionIdx, actionIdx, displayAction);
}

ENGINE_DESCRIBE(AssetActionForCrystalBomb) {
  ENGINE_FIELDS(pairs, customAction, GenericCustomSearchAction);
}

Tile CustomSearchForCrystalBombFindMissionTile::GetTilesBeforeNormalTiles(Piece piece) {
  return IsOfFamily(piece->Tile(), "Mission") ? piece->Tile() : nullptr;
}

CandidateLists CustomRecipeActionForCrystalBomb::GetCustomTargets() {
  // Without a manager there is no list at all, rather than one empty list.
  if (!Match3Manager::IsInstanceValid()) return {};
  return {TilesWantedBy(CollectRecipeAISearch::FindRecipes(),
                        [](Piece piece) { return TriggerTile::IsValidTarget(piece->Tile()); })};
}

bool AbstractActionForCrystalBomb::IsValidTarget(Piece piece) {
  return AbstractAISearch::HoldsFreeTile(piece);
}

Tile AbstractActionForCrystalBomb::GetBlocker(Piece piece) {
  return IsValidTarget(piece) && IsOfFamily(piece->Tile(), "Blocker") ? piece->Tile() : nullptr;
}

Tile AbstractActionForCrystalBomb::GetTileByType(Piece piece, std::string_view typeKey) {
  const int tileType = TileTypeAsset::Current()->GetTileByName(typeKey);
  // The validity test comes first, since the tile is dereferenced right after it.
  return IsValidTarget(piece) && piece->Tile()->tileType == tileType ? piece->Tile() : nullptr;
}

Tile AbstractActionForCrystalBomb::GetTrigger(Piece piece, bool includeCrystalBomb) {
  if (!IsValidTarget(piece) || !piece->Tile()->isTrigger) return nullptr;
  const bool isCrystalBomb = piece->Tile()->tileType == TileTypeAsset::CRYSTALBOMB;
  return includeCrystalBomb || !isCrystalBomb ? piece->Tile() : nullptr;
}

void AbstractActionForCrystalBomb::GetGenericTargets(CandidateLists& candidates) const {
  candidates.clear();
  if (!Match3Manager::IsInstanceValid()) return;
  // Five lists are set up at once so that each rank has a fixed index even if it stays empty: 0
  // for the panels, 1 to 4 for the finds below.
  candidates = {Panels(), {}, {}, {}, {}};
  for (const Piece& piece : PiecesByColumn()) {
    if (!IsValidTarget(piece)) continue;
    // The order of this array is the ranking: a blocker is found at index 1 and goes to list 2.
    // The finds do not exclude each other, so one tile can land in more than one list.
    const Tile found[] = {
        abstractCustomSearchTiles->GetTilesBeforeBlockerTiles(piece->Tile()), GetBlocker(piece),
        abstractCustomSearchTiles->GetTilesBeforeNormalTiles(piece), GetNormal(piece)};
    for (std::size_t rank = 0; rank < std::size(found); ++rank) {
      if (found[rank]) candidates[rank + 1].push_back(found[rank]);
    }
  }
}

CandidateLists AbstractActionForCrystalBomb::GetTargetsOn(const PieceList& pieces) const {
  CandidateLists lists;
  GetGenericTargets(lists);
  TileList& powerPieces = lists.emplace_back();
  // Adds a null for a piece without a trigger; the pass below removes it along with an empty apple
  // tray.
  for (const Piece& piece : PiecesByColumn()) powerPieces.push_back(GetTrigger(piece, true));
  for (TileList& list : lists) {
    // A tile stays only if its own piece is among the given ones. The lists themselves remain,
    // even when emptied, and so keep their rank.
    std::erase_if(list, [&](Tile tile) {
      return !tile || std::ranges::count(pieces, tile->BoardPiece()) == 0;
    });
  }
  return lists;
}

void CrystalActionWinCollectTiles::GetGoalTargets(const Value& condition, Tile,
                                                  CandidateLists& candidates) {
  auto entries = condition.As<DestroyTilesList>();
  // This is a copy of the list, so the goal's own list keeps its finished entries. An entry with 0
  // pending goes, one with 1 stays.
  std::erase_if(entries, [](const auto& entry) { return entry->Pending() < 1; });
  candidates = {TilesWantedBy(entries, IsValidTarget)};
}

void CrystalActionWinDestroyTiles::GetGoalTargets(const Value& condition, Tile,
                                                  CandidateLists& candidates) {
  candidates = {TilesWantedBy(condition.As<DestroyTilesList>(), IsValidTarget)};
}

void CrystalActionIlluminablePieces::GetGoalTargets(const Value&, Tile ownerTile,
                                                    CandidateLists& candidates) {
  PieceList layered = PiecesByColumn();
  std::erase_if(layered, [](Piece piece) {
    return !piece.Is<LayeredBoardPiece>() || !piece->Tile() || piece->GetLayersLeft() < 1;
  });
  candidates = GetTargetsOn(layered);

  // The same list is narrowed again, now for the event: left are the pieces that may be targeted,
  // let tiles fall and hold a tile that made it into some candidate list. The candidates must be
  // complete before this and are not changed by it.
  std::erase_if(layered, [&](Piece piece) {
    const auto lists = [&](const TileList& list) {
      return std::ranges::count(list, piece->Tile());
    };
    return piece->boardPieceCantBeTarget || !piece->allowTileFalling ||
           std::ranges::none_of(candidates, lists);
  });
  if (!layered.empty()) TriggerOnTargettingPiecesAndNotTiles(layered, ownerTile);
}

void CrystalActionZRWinDropTiles::GetGoalTargets(const Value&, Tile, CandidateLists& candidates) {
  const PieceList pieces = PiecesByColumn();
  Piece lowest;
  for (const Piece& piece : pieces) {
    if (!IsOfFamily(piece->Tile(), "Dropper")) continue;
    // Rows count downwards, so the lowest item has the greatest row. The strict comparison keeps
    // the first one on a tie: items at column 1 row 3, column 4 row 6 and column 6 row 6 give the
    // one in column 4.
    if (!lowest || piece->BoardPosition.row > lowest->BoardPosition.row) lowest = piece;
  }
  PieceList below;
  if (lowest && Obstacles::IsFallingDropItem(lowest->Tile())) {
    const BoardCoord from = lowest->BoardPosition;
    // The pieces come by column and from the top, so the first match is the nearest valid one
    // under the item. From column 4 row 6, with row 7 not valid, it is row 8.
    const auto found = std::ranges::find_if(pieces, [from](Piece piece) {
      const BoardCoord at = piece->BoardPosition;
      return at.col == from.col && at.row > from.row && IsValidTarget(piece);
    });
    if (found != pieces.end()) below.push_back(*found);
  }
  // If nothing was found, no piece is passed on and each list comes back empty.
  candidates = GetTargetsOn(below);
}

}  // namespace quillmoor
