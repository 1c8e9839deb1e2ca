#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The path of level nodes on the level map.
class LevelMapPath {
 public:
  /// How many nodes the loaded map has.
  static int CurrentNodeCount() {
    NotBuiltYet("map");
    return 0;
  }
};

}  // namespace quillmoor
