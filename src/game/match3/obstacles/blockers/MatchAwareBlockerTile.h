#pragma once

#include "engine/core/Log.h"
#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

class AbstractTile;

/// An obstacle that loses at most one layer to a match or an effect, and may hold a tile.
class MatchAwareBlockerTile : public BlockerTile {
  ENGINE_TYPE(MatchAwareBlockerTile, BlockerTile)

 public:
  virtual void CollateralHitIfCorrectColor(Ref<AbstractTile> hitTile) { NotBuiltYet("obstacles"); }
  void ForceSpawnedTileToDestory() { NotBuiltYet("obstacles"); }
  Ref<AbstractTile> spawnedTile() const {
    NotBuiltYet("obstacles");
    return nullptr;
  }
};

}  // namespace quillmoor
