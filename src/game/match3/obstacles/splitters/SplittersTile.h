#pragma once

#include "game/match3/obstacles/blockers/BlockerTile.h"

namespace quillmoor {

/// A splitter, which throws pieces of itself when hit.
class SplittersTile : public BlockerTile {
  ENGINE_TYPE(SplittersTile, BlockerTile)

 public:
  void DynamicallyInstantiateSplitterTile(int splitterLayerAtStart) { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
