#pragma once

#include "game/match3/obstacles/blockers/MatchAwareBlockerTile.h"

namespace quillmoor {

/// A snow cone, whose scoops go by colour.
class SnowConeTile : public MatchAwareBlockerTile {
  ENGINE_TYPE(SnowConeTile, MatchAwareBlockerTile)

 public:
  void HitBySpecificTileDestroyEffect() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
