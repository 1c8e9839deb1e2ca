/*
 * Filters and counts destroyed neighbours of a tile, then passes them on as events. The listener
 * calls Listener_OnNeighborTileDestroy, which skips tiles already seen and hands those that
 * qualify to IncrementMatches. The constructor subscribes and the destructor unsubscribes.
 */
#include "game/match3/legacy/spawners/NearListenerHelper.h"

#include "game/match3/board/NeighbourMatchesListener.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

NearListenerHelper::NearListenerHelper(Ref<AbstractTile> ownerTile, int matches, bool single)
    : owner(ownerTile), numMatches(matches), manageSingleDestroy(single) {
  if (!owner) return;
  // An existing listener on the owner is reused; one is added only if there is none.
  matchesListener = owner->GetComponent<NeighbourMatchesListener>();
  if (!matchesListener)
    matchesListener = owner->sceneObject->AddComponent<NeighbourMatchesListener>();
  matchesListener->OnNeighborTileDestroy.Add(this,
                                             &NearListenerHelper::Listener_OnNeighborTileDestroy);
}

NearListenerHelper::~NearListenerHelper() {
  if (matchesListener) matchesListener->OnNeighborTileDestroy.RemoveAll(this);
}

void NearListenerHelper::Listener_OnNeighborTileDestroy(Ref<NeighbourMatchesListener>,
                                                        Ref<Match3BoardPiece>,
                                                        Ref<AbstractTile> tile) {
  if (!tile || std::ranges::find(tilesAffected, tile) != tilesAffected.end()) return;
  OnNearTileDestroyed(tile);
  if (manageSingleDestroy || (tile->IsMatched() && tile->matchedWithTiles->size() > 2))
    IncrementMatches(tile);
  tilesAffected.push_back(tile);
}

void NearListenerHelper::IncrementMatches(Ref<AbstractTile> tile) {
  ++currentMatches;
  ++globalMatches;
  const auto ownPiece = owner ? owner->BoardPiece() : nullptr;
  const auto theirPiece = tile ? tile->BoardPiece() : nullptr;
  if (ownPiece && theirPiece) {
    // Set before the event below, so that its handlers can read MatchSense for this tile.
    _matchSense = {static_cast<float>(ownPiece->BoardPosition.row - theirPiece->BoardPosition.row),
                   static_cast<float>(ownPiece->BoardPosition.col - theirPiece->BoardPosition.col)};
  }
  OnNearMatchReceived(tile);
  // With numMatches at 3, the third count resets currentMatches to 0 while globalMatches stays at
  // 3.
  if (currentMatches >= numMatches) {
    currentMatches = 0;
    OnNearMatchesCompleted();
  }
}

}  // namespace quillmoor
