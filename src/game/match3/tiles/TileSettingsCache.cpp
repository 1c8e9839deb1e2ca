/*
 * Copies a tile's flags in the constructor and writes them back to the same tile on ResetTile. A
 * reset leaves the copy unchanged, so it can be repeated.
 */
#include "game/match3/tiles/TileSettingsCache.h"

#include "game/match3/matching/gravity/TileGravityController.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

TileSettingsCache::TileSettingsCache(Ref<AbstractTile> tile)
    : canBeTileMatched(tile->canBeTileMatched),
      canBeSquareMatched(tile->canBeSquareMatched),
      affectsGravity(tile->gravity && tile->gravity->AffectedByGravity()),
      hasCollateralHits(tile.Is<BlockerTile>() && tile.As<BlockerTile>()->hasColateralHits),
      _cachedTile(tile),
      _isDestructible(tile->isDestructible()),
      _isUserMovable(tile->IsUserMoveable()),
      _cantBeTarget(tile->cantBeTarget()),
      _canBeShuffled(tile->canBeShuffled),
      _canInteractWithTriggerTiles(tile->canInteractWithTriggerTiles),
      _canBeClearedByTriggerTiles(tile->canBeClearedByTriggerTiles),
      _isMatched(tile->IsMatchedRawValue()) {}

// Mirrors the constructor's list: a flag added to one must be added to the other, or a reset would
// not restore it.
void TileSettingsCache::ResetTile() const {
  const auto tile = _cachedTile;
  // A default-constructed cache refers to no tile, and its all-false flags must not be written
  // anywhere.
  if (!tile) return;
  tile->canBeTileMatched = canBeTileMatched;
  tile->canBeSquareMatched = canBeSquareMatched;
  tile->SetIsDestructible(_isDestructible);
  tile->isTileUserMoveable = _isUserMovable;
  tile->SetCantBeTarget(_cantBeTarget);
  tile->canBeShuffled = _canBeShuffled;
  tile->canInteractWithTriggerTiles = _canInteractWithTriggerTiles;
  tile->canBeClearedByTriggerTiles = _canBeClearedByTriggerTiles;
  tile->SetIsMatched(_isMatched);
  // The constructor records false for a tile without a gravity controller, so one gained since
  // then is switched off here.
  if (tile->gravity) tile->gravity->SetAffectedByGravity(affectsGravity);
  if (const auto blocker = tile.As<BlockerTile>()) blocker->hasColateralHits = hasCollateralHits;
}

}  // namespace quillmoor
