#pragma once

#include "game/match3/tiles/SpecialTile.h"

namespace quillmoor {

/// An obstacle that loses a layer with every hit.
class BlockerTile : public SpecialTile {
  ENGINE_TYPE(BlockerTile, SpecialTile)

 public:
  static inline Event<Ref<BlockerTile>> OnWasBlockerHit;

  int NumLayers = 1;
  int _toSpawnTileType = -1;  ///< What it leaves behind; -1 for nothing.
  int _toSpawnTileColor = -1;
  bool hasColateralHits = true;

  void HitBlockerTile() { NotBuiltYet("obstacles"); }
  void BreakGemExtraSpecialHit() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
