#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// A tile's capability flags as its template set them, so that a mechanic that locks the tile can
/// give them back.
class TileSettingsCache {
 public:
  TileSettingsCache() = default;
  explicit TileSettingsCache(Ref<AbstractTile> tile);

  void ResetTile() const;

  bool canBeTileMatched = false;
  bool canBeSquareMatched = false;
  bool affectsGravity = false;
  bool hasCollateralHits = false;

 private:
  Ref<AbstractTile> _cachedTile;
  bool _isDestructible = false;
  bool _isUserMovable = false;
  bool _cantBeTarget = false;
  bool _canBeShuffled = false;
  bool _canInteractWithTriggerTiles = false;
  bool _canBeClearedByTriggerTiles = false;
  bool _isMatched = false;
};

}  // namespace quillmoor
