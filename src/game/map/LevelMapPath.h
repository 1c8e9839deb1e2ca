#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The path of level nodes on the level map.
class LevelMapPath {
 public:
  /// How many nodes the loaded map's path has; 0 without a map.
  static int CurrentNodeCount();
};

}  // namespace quillmoor
