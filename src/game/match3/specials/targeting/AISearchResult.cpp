/*
 * Resolves a target to its tile or piece, and gathers and filters the candidate lists that
 * searches return.
 */
#include "game/match3/specials/targeting/AISearchResult.h"

#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

// With neither set, this gives an empty tile instead of reaching through an empty piece.
Ref<AbstractTile> AISearchTarget::GetTile() const { return tile || !piece ? tile : piece->Tile(); }

Ref<Match3BoardPiece> AISearchTarget::GetPiece() const {
  return piece || !tile ? piece : tile->BoardPiece();
}

// A target that has both a tile and a piece adds to both lists.
AISearchResult::AISearchResult(const std::vector<AISearchTarget>& targets) {
  for (const AISearchTarget& target : targets) {
    if (target.tile) Add(target.tile);
    if (target.piece) Add(target.piece);
  }
}

void AISearchResult::Add(const TileList& more) {
  tiles.insert(tiles.end(), more.begin(), more.end());
}

void AISearchResult::Add(const PieceList& more) {
  pieces.insert(pieces.end(), more.begin(), more.end());
}

void AISearchResult::Add(const AISearchResult& other) {
  Add(other.tiles);
  Add(other.pieces);
}

void AISearchResult::RemoveUntargetableTargets(bool addSecondSearchTargets) {
  // A missing piece counts as hidden, so a tile that stands on none is dropped. The flag lifts
  // only fog, not darkness.
  const auto isHidden = [addSecondSearchTargets](Ref<Match3BoardPiece> piece) {
    return !piece || piece->GetIfBoardPieceHasDarkness() ||
           (piece->GetIfBoardPieceHasFog() && !addSecondSearchTargets);
  };
  // Claimed pieces stay in the list; only tiles are checked for a claim.
  std::erase_if(pieces, isHidden);
  std::erase_if(tiles, [&](Ref<AbstractTile> tile) {
    return !tile || tile->cantBeTarget() || isHidden(tile->BoardPiece());
  });
}

}  // namespace quillmoor
