#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// Hot coals.
class HotCoalsTile : public BlockerTile {
  ENGINE_TYPE(HotCoalsTile, BlockerTile)
};

}  // namespace quillmoor
