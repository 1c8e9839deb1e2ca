#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// Snow over a tile.
class SnowTile : public BlockerTile {
  ENGINE_TYPE(SnowTile, BlockerTile)
};

}  // namespace quillmoor
