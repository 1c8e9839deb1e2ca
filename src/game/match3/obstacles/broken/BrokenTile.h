#pragma once

#include "engine/core/Log.h"
#include "game/match3/tiles/AbstractTile.h"

namespace quillmoor {

/// A cracked piece that heals instead of being destroyed.
class BrokenTile : public AbstractTile {
  ENGINE_TYPE(BrokenTile, AbstractTile)

 public:
  void HealBrokenTileAndReplace(bool useEffect, bool usePoints, bool useSound, bool useBulkFxSound,
                                bool destroyHealedTile) {
    NotBuiltYet("obstacles");
  }
  void HealAndDestroyBrokenTile() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
