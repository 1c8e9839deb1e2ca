#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A pinecone.
class PineconeTile : public BlockerTile {
  ENGINE_TYPE(PineconeTile, BlockerTile)
};

}  // namespace quillmoor
