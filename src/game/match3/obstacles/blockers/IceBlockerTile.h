#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A block of ice.
class IceBlockerTile : public BlockerTile {
  ENGINE_TYPE(IceBlockerTile, BlockerTile)
};

}  // namespace quillmoor
