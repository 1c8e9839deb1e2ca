#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A spark that wanders from a colour bomb to one tile, and marks it there.
class NivoraRainbowDestroyEffectProjectile : public Component {
  ENGINE_TYPE(NivoraRainbowDestroyEffectProjectile, Component)

 public:
  Event<> OnProjectileReachedDestination;

  void FlyTo(Vec3 destination);
  bool HasReachedDestination() const { return _reachedDestinationLocation; }
  void StopParticleSystem();

 private:
  void Arrive();

  float _flySpeed = 10;
  Ref<SceneObject> _fxToPlayWhenProjectileReachesDestination;
  float _noiseAmount = 4;
  float _scrollScale = 0.5f;
  bool _reachedDestinationLocation = false;
};

}  // namespace quillmoor
