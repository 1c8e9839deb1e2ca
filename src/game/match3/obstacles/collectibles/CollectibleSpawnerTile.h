#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// An obstacle that gives off a collectible when hit.
class CollectibleSpawnerTile : public BlockerTile {
  ENGINE_TYPE(CollectibleSpawnerTile, BlockerTile)
};

}  // namespace quillmoor
