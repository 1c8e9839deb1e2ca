#pragma once

#include "game/Game.h"

namespace quillmoor {

/// The pieces of a blocker flying apart.
class BlockBreakAnimation : public Component {
  ENGINE_TYPE(BlockBreakAnimation, Component)

 public:
  void StartAnimation() { NotBuiltYet("obstacles"); }
};

}  // namespace quillmoor
