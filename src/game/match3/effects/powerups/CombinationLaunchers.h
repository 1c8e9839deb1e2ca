#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Fires a combination at a cell, by the kind of tile that stands there.
class AbstractCombinationLauncher : public Component {
 public:
  bool CombineAt(int row, int col) {
    NotBuiltYet("effects");
    return false;
  }
};

class Bomb_CombinationLauncher : public AbstractCombinationLauncher {};
class Directional_CombinationLauncher : public AbstractCombinationLauncher {};

}  // namespace quillmoor
