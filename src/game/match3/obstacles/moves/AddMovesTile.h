#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A tile that gives moves when it is destroyed.
class AddMovesTile : public BlockerTile {
  ENGINE_TYPE(AddMovesTile, BlockerTile)

 public:
  int movesToAdd = 0;
};

}  // namespace quillmoor
