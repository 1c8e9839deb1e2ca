#pragma once

#include "game/match3/config/BoardAssets.h"

namespace quillmoor {

/// Shakes the board for an effect: once as the effect appears, and then whenever it asks.
class DestroyEffectShake : public Component {
  ENGINE_TYPE(DestroyEffectShake, Component)

 public:
  ShakeType AwakeType = ShakeType::NONE;
  ShakeType MainType = ShakeType::NONE;

  void Shake() { Shake(MainType); }
  void Shake(ShakeType type);

 protected:
  void Awake() override { Shake(AwakeType); }
};

}  // namespace quillmoor
