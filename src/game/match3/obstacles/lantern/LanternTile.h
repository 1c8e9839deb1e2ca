#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A lantern that drives darkness back.
class LanternTile : public BlockerTile {
  ENGINE_TYPE(LanternTile, BlockerTile)

 public:
  bool isLanternOn = false;

  void SetIsEmitting(bool emitting) { NotBuiltYet("obstacles"); }
  void RemoveDarknessFromLanternTile() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
