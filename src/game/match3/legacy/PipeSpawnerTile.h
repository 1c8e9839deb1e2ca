#pragma once

#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

/// A pipe that lets out a tile when hit.
class PipeSpawnerTile : public SpecialTile {
  ENGINE_TYPE(PipeSpawnerTile, SpecialTile)
};

}  // namespace quillmoor
