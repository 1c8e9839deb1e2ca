#pragma once

#include "game/Game.h"

namespace quillmoor {

class CameraShake;
class ShockwavePostProcessor;

/// The level's camera shake and screen shockwave.
class FxManager : public Component {
  ENGINE_TYPE(FxManager, Component)

 public:
  /// Nothing outside a level.
  static Ref<FxManager> Current();

  Ref<CameraShake> cameraShake;
  Ref<ShockwavePostProcessor> shockwaveFx;
};

}  // namespace quillmoor
