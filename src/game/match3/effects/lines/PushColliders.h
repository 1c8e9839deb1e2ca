#pragma once

#include "engine/animation/Curve.h"
#include "engine/physics/Collider.h"
#include "game/Game.h"

namespace quillmoor {

class ZRNormal_EffectsController;

/// A volume that nudges the pictures of the tiles that it touches away from itself.
class NivoraDirectionalPushCollider : public Component, public ITriggerListener {
  ENGINE_TYPE(NivoraDirectionalPushCollider, Component)

 public:
  /// What animates the picture of the tile that has this collider, if anything.
  static Ref<ZRNormal_EffectsController> TileEffectsOf(Ref<Collider> collider);

  /// Turns the volume round for a line's second projectile.
  void SetDirection(int projectileIndex);
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Curve _animationCurve;
  float _animationDuration = 0;
  float _animationIntensity = 0;
  float _animationDelay = 0;
};

/// A volume that rocks the pictures of the tiles around a blast.
class NivoraBombDestroyPushCollider : public Component, public ITriggerListener {
  ENGINE_TYPE(NivoraBombDestroyPushCollider, Component)

 public:
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  float _explosionIntensity = 0;
  float _explosionRadius = 0;
  float _explosionDuration = 1;
};

}  // namespace quillmoor
