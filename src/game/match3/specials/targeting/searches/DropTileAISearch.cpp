/*
 * Looks for what keeps drop items from falling. GetCandidates collects the valid droppers, lets
 * LookBelow sort the obstructions under each into three lists, and answers with the first useful
 * list or with GetLastResort. The butterfly variant skips this ranking and takes the tiles on each
 * dropper's path, blockers in front.
 */
#include "game/match3/specials/targeting/searches/DropTileAISearch.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/specials/targeting/Obstacles.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

namespace {

bool HoldsBlocker(Ref<Match3BoardPiece> piece) { return Obstacles::IsBlocker(piece->Tile()); }

/// From `first` on along gravity, up to a hole. Where gravity turns back on itself, once round.
PieceList PathDown(Ref<Match3BoardPiece> first) {
  PieceList path;
  // The count test ends a loop in the gravity: first A, then B, then A again gives A and B.
  for (auto piece = first; piece && std::ranges::count(path, piece) == 0; piece = piece->Bottom()) {
    // An empty first cell is kept and the walk goes on, but a later hole ends it.
    if (piece->IsEmpty() && !path.empty()) break;
    path.push_back(piece);
  }
  return path;
}

}  // namespace

ENGINE_DESCRIBE(DropTileAISearch) {}
ENGINE_DESCRIBE(ButterflyDropTileAISearch) {}

TileSpawnInfo DropTileAISearch::GetDefaultTileInfo() const {
  return TileSpawnInfo("Dropper", /*noBlocked=*/false, /*noEmpty=*/false, /*noTargets=*/false);
}

// Looser than the base rule: a broken tile on its last layer still passes, and so does a piece
// flagged as no target. LookBelow tests that flag itself.
bool DropTileAISearch::IsValidTarget(Ref<Match3BoardPiece> piece) const {
  const auto tile = piece ? piece->Tile() : nullptr;
  return tile && !tile->IsMoving() && !tile->isDestroying && !tile->cantBeTarget();
}

Ref<Match3BoardPiece> DropTileAISearch::GetPortalConnectionBoardPiece(Ref<Match3BoardPiece> piece) {
  return Obstacles::BeyondPortal(piece);
}

AISearchResult DropTileAISearch::GetCandidates() {
  // The base call uses this class's description and validity rule, so it returns droppers.
  const TileList droppers = Base::GetCandidates().tiles;
  Obstructions found;
  for (const auto& dropper : droppers) LookBelow(dropper, found);

  // One blocker directly below one dropper is enough to discard the other kinds directly below all
  // droppers.
  if (std::ranges::any_of(found.directlyBelow, HoldsBlocker)) {
    std::erase_if(found.directlyBelow, std::not_fn(HoldsBlocker));
  }
  // The order is the ranking: a blocker further down beats even a tile directly below.
  for (const PieceList& pieces :
       {found.blockersFurtherDown, found.directlyBelow, found.othersFurtherDown}) {
    if (!pieces.empty()) return ResultOf(pieces);
  }
  return ResultOf(GetLastResort(droppers));
}

void DropTileAISearch::LookBelow(Ref<AbstractTile> dropper, Obstructions& found) const {
  const auto isInTheWay = [&](Ref<Match3BoardPiece> piece) {
    // A tile of the dropper's own kind is no obstacle, since it has to come down as well.
    return IsValidTarget(piece) && !piece->boardPieceCantBeTarget &&
           piece->Tile()->tileType != dropper->tileType;
  };
  const auto piece = dropper->BoardPiece();
  if (isInTheWay(piece->Bottom())) found.directlyBelow.push_back(piece->Bottom());

  const auto below = GetPortalConnectionBoardPiece(piece)->Bottom();
  if (!below) return;
  // The path starts two steps down, because the first step was handled above as directly below.
  for (const auto& further : PathDown(below->Bottom())) {
    if (!isInTheWay(further)) continue;
    (HoldsBlocker(further) ? found.blockersFurtherDown : found.othersFurtherDown)
        .push_back(further);
  }
}

PieceList DropTileAISearch::GetLastResort(const TileList& droppers) const {
  if (droppers.empty()) return {};
  const Ref<GameBoard> board = droppers.front()->board;
  PieceList diagonals;
  for (const auto& dropper : droppers) {
    for (const int side : {-1, 1}) {
      // From {3, 4} the two sides give {4, 3} and {4, 5}. A position without a piece fails
      // IsValidTarget.
      const auto piece =
          board->FindPiece(dropper->BoardPiece()->BoardPosition + BoardCoord{1, side});
      if (IsValidTarget(piece)) diagonals.push_back(piece);
    }
  }
  // The last row is returned unfiltered; ResultOf in the caller drops its invalid pieces.
  return diagonals.empty() ? board->GetPiecesInRow(board->numRows - 1) : diagonals;
}

AISearchResult ButterflyDropTileAISearch::GetCandidates() {
  TileList tiles;
  for (const auto& dropper : ValidTiles()) {
    for (const auto& piece : PathDown(dropper->BoardPiece()->Bottom())) {
      if (piece->Tile()) tiles.push_back(piece->Tile());
    }
  }
  AISearchResult result = Shuffled(std::move(tiles));
  // Stable, so blockers and other tiles each keep their shuffled order.
  std::ranges::stable_partition(result.tiles, Obstacles::IsBlocker);
  return result;
}

}  // namespace quillmoor
