#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

/// Sends matched pipe tiles to the turns indicator.
class PipeEffect {
 public:
  static inline Event<const TileList&> OnPipesMatch;
};

}  // namespace quillmoor
