/*
 * Turns what happens beside one cell into events for whoever subscribes to this component. Two
 * sources feed it: the destruction events of the watched neighbour pieces, and the game-wide
 * announcement of a destroyed match, which is checked against the neighbours afresh. When the
 * owner is a tile, the watch is dropped before the tile changes piece and rebuilt afterwards, so
 * it follows the tile.
 */
#include "game/match3/board/NeighbourMatchesListener.h"

#include <cctype>

#include "engine/reflect/Describe.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/matching/Match.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

ENGINE_DESCRIBE(NeighbourMatchesListener) { ENGINE_FIELDS(excludeByDestroyEffect); }

// A tile on the same object takes precedence over a piece, and its watch waits for Start; a piece
// is watched at once.
void NeighbourMatchesListener::Awake() {
  _tile = GetComponent<AbstractTile>();
  if (_tile) {
    _tile->cachedNeighboursListener = this;
    AbstractTile::OnBoardPieceWillChange.Add(this, &Self::OnBoardPieceWillChange);
    AbstractTile::OnBoardPieceChanged.Add(this, &Self::OnBoardPieceChanged);
  } else {
    _boardPiece = GetComponent<Match3BoardPiece>();
    ListenNeighborMatches(true);
  }
  Match3Logic::OnDestroyMatch.Add(this, &Self::OnDestroyMatch);
}

void NeighbourMatchesListener::Start() {
  if (_tile) ListenNeighborMatches(true);
}

void NeighbourMatchesListener::NeighborForceLaunch(Ref<Match3BoardPiece> sender,
                                                   Ref<AbstractTile> tile) {
  if (Passes(tile)) OnNeighborTileForcesEventLaunch(this, sender, tile);
}

Ref<Match3BoardPiece> NeighbourMatchesListener::OwnerPiece() const {
  return _tile ? _tile->BoardPiece() : _boardPiece;
}

bool NeighbourMatchesListener::Passes(Ref<AbstractTile> tile) const {
  if (!tile || tile->destroyedBy().empty()) return true;
  // An effect marks what it destroys with its kind and its own number ("Bomb95"), so a kind
  // on the list stands for every effect of that kind.
  const std::string destroyer = tile->destroyedBy();
  return std::ranges::none_of(excludeByDestroyEffect, [&](const std::string& kind) {
    if (!destroyer.starts_with(kind)) return false;
    // With "Bomb" listed, "Bomb95" leaves "95" and is stopped, while "BombRow95" leaves a letter
    // and passes. A bare "Bomb" leaves nothing, which also counts as all digits, so it is stopped.
    return std::ranges::all_of(destroyer.substr(kind.size()),
                               [](unsigned char c) { return std::isdigit(c) != 0; });
  });
}

void NeighbourMatchesListener::ListenNeighborMatches(bool listen) {
  // The old watch is always undone first, so calling this twice in a row cannot subscribe to a
  // neighbour twice.
  for (const auto& piece : std::exchange(_watched, {})) {
    if (piece) piece->OnTileDestroyed.RemoveAll(this);
  }
  if (!listen || !OwnerPiece()) return;

  _watched = OwnerPiece()->OrthogonalNeighbors();
  for (const auto& piece : _watched) piece->OnTileDestroyed.Add(this, &Self::OnNeighborDestroyed);

  auto& determined = Match3BoardRenderer::OnDetermineBoardLinksAndNeighbors;
  // No neighbours may mean that the links are not determined yet, so try again when the renderer
  // announces them. The Contains test keeps repeated calls from queueing more than one retry.
  if (_watched.empty() && !determined.Contains(this, &Self::OnNeighborsDetermined)) {
    determined.Add(this, &Self::OnNeighborsDetermined);
  }
}

void NeighbourMatchesListener::OnNeighborsDetermined() {
  Match3BoardRenderer::OnDetermineBoardLinksAndNeighbors.RemoveAll(this);
  ListenNeighborMatches(true);
}

void NeighbourMatchesListener::OnBoardPieceWillChange(Ref<AbstractTile> tile) {
  // The event is shared by all tiles, so moves of the others must be ignored.
  if (tile == _tile) ListenNeighborMatches(false);
}

void NeighbourMatchesListener::OnBoardPieceChanged(Ref<AbstractTile> tile) {
  if (tile == _tile) ListenNeighborMatches(true);
}

void NeighbourMatchesListener::OnNeighborDestroyed(Ref<Match3BoardPiece> piece,
                                                   Ref<AbstractTile> tile) {
  if (Passes(tile)) OnNeighborTileDestroy(this, piece, tile);
}

void NeighbourMatchesListener::OnDestroyMatch(Shared<Match> match) {
  const auto owner = OwnerPiece();
  if (!owner) return;

  bool touched = false;
  for (const auto& neighbor : owner->OrthogonalNeighbors()) {
    const auto tile = neighbor->Tile();
    if (!tile || !match->IsTilePartOfMatch(tile)) continue;
    // Set before the filter: a tile destroyed by an excluded effect raises no event of its own but
    // still counts as contact with the match.
    touched = true;
    if (Passes(tile)) OnNeighborTileMatched(this, owner, tile);
  }
  if (_tile && match->AreWinConditionTilesInMatch(owner->BoardPosition)) {
    touched = true;
    if (Passes(_tile)) OnNeighborWinConditionTileMatched(this, owner, _tile);
  }
  // A match of two can raise the events above but not this one. For a piece's listener _tile is
  // null, which Passes lets through.
  if (touched && match->NumberOfTilesWithinMatch() > 2 && Passes(_tile)) {
    OnNeighborNewMatch(this, match->GetMatch());
  }
}

}  // namespace quillmoor
