/*
 * Supplies what the searches share: access to the board in play, a default test for a valid
 * target, and the last step that filters and shuffles a list. ResultOf does both, while Shuffled
 * expects a list that is already filtered.
 */
#include "game/match3/specials/targeting/searches/AbstractAISearch.h"

#include "engine/reflect/Describe.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/tiles/AuxiliarTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(AbstractAISearch) {}

std::string AbstractAISearch::GetTypeName() const { return GetType().Name(); }

bool AbstractAISearch::HoldsFreeTile(Ref<Match3BoardPiece> piece) {
  const auto tile = piece ? piece->Tile() : nullptr;
  if (!tile || tile->cantBeTarget() || tile->isDestroying) return false;
  if (!tile->isDestructible() || tile->IsMoving()) return false;
  // Reads the manager and its logic without a null check, so a tile that gets this far needs a
  // level in play.
  const auto finder = Match3Manager::Instance()->logic->matchesFinder;
  // With no finder there are no matches to respect, and the tile counts as free.
  return !finder || !finder->lastFoundMatches->IsTilePartOfMatch(tile);
}

bool AbstractAISearch::IsValidTarget(Ref<Match3BoardPiece> piece) const {
  if (!piece) return false;
  // The piece's flag rules out its free tile only; a covered piece stays valid even with the flag
  // set.
  return (!piece->boardPieceCantBeTarget && HoldsFreeTile(piece)) || piece->IsCovered() ||
         piece->Tile().Is<AuxiliarTile>();
}

PieceList AbstractAISearch::BoardPieces() {
  const auto board = Match3Manager::CurrentBoard();
  return board ? board->GetAllPiecesInBoard() : PieceList();
}

TileList AbstractAISearch::BoardTiles() {
  const auto board = Match3Manager::CurrentBoard();
  return board ? board->GetAllTilesInBoard() : TileList();
}

AISearchResult AbstractAISearch::ResultOf(PieceList pieces) const {
  // IsValidTarget is virtual, so a derived search's own rule filters here.
  std::erase_if(pieces, [this](auto piece) { return !IsValidTarget(piece); });
  ListExtensions::Shuffle(pieces);
  return AISearchResult(std::move(pieces));
}

AISearchResult AbstractAISearch::Shuffled(TileList tiles) {
  ListExtensions::Shuffle(tiles);
  return AISearchResult(std::move(tiles));
}

}  // namespace quillmoor
