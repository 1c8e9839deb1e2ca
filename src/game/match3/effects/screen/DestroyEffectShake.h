#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Shakes the board's camera for an effect.
class DestroyEffectShake : public Component {
 public:
  void Shake() { NotBuiltYet("effects"); }
};

}  // namespace quillmoor
