#pragma once

#include "engine/animation/Ease.h"
#include "game/Game.h"

namespace quillmoor {

/// The hook for rippling the screen after a great blow. The ripple is switched off in this game,
/// where particles show the blow instead, so a request leaves the picture as it is.
class ShockwavePostProcessor : public Component {
  ENGINE_TYPE(ShockwavePostProcessor, Component)

 public:
  float MaxAmplitude = 25;
  float NumWaves = 10;
  float Vibrato = 20;
  float Decay = 0.9f;

  void DoShockwave(Vec2 screenPosition, float amplitude, float numWaves, float vibrato,
                   float duration, Ease ease) {
    SetEnabled(false);
  }

 protected:
  void Awake() override { SetEnabled(false); }
};

/// Names the material of a scene's transition; it applies nothing itself.
class SceneTransitionShaderController : public Component {
  ENGINE_TYPE(SceneTransitionShaderController, Component)

 public:
  Shared<Material> transitionMaterial;
};

}  // namespace quillmoor
