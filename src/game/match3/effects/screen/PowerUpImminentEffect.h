#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace quillmoor {

/// A glow that fades in while a character's power-up is about to fire.
class PowerUpImminentEffect : public Component {
  ENGINE_TYPE(PowerUpImminentEffect, Component)

 public:
  void FadeOut();

 protected:
  void Awake() override;
  void Start() override { FadeTo(_fadeEndValue); }

 private:
  void FadeTo(float alpha);

  Ref<Renderer> _mesh;
  Ref<ParticleSystem> _orbs;
  float _fadeDuration = 1;
  float _fadeStartValue = 0;
  float _fadeEndValue = 1;
  tween::Tween _fade;
};

/// Switches on the camera that draws its object.
class ObstacleSpecialFreezeEffect : public Component {
  ENGINE_TYPE(ObstacleSpecialFreezeEffect, Component)

 protected:
  void Awake() override;
};

}  // namespace quillmoor
