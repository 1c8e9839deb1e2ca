#pragma once

#include "engine/animation/Curve.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

class NivoraDirectionalPushCollider;

/// The flash at a line's origin. Its clip says when the projectiles leave.
class NivoraDirectionalDestroyEffectBurst : public Component {
  ENGINE_TYPE(NivoraDirectionalDestroyEffectBurst, Component)

 public:
  Event<Ref<NivoraDirectionalDestroyEffectBurst>> OnSpawnProjectileEffects;

  void SpawnDirectionalEffects() { OnSpawnProjectileEffects(this); }
};

/// One of the two darts that race along a line, wobbling the tiles that they pass. It hits nothing.
class NivoraDirectionalDestroyEffectProjectile : public Component, public ITriggerListener {
  ENGINE_TYPE(NivoraDirectionalDestroyEffectProjectile, Component)

 public:
  static constexpr float MOVEMENT_DISTANCE = 12;

  Event<Ref<NivoraDirectionalDestroyEffectProjectile>> MovementComplete;

  /// The second projectile of a line (index 1) flies the other way.
  void Init(Direction direction, int projectileCount);
  /// Called by the projectile's own clip.
  void StartMovement();
  void OnMovementComplete() { MovementComplete(this); }
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  float _movementDuration = 0.4f;
  float _endFadeDuration = 0.1f;
  Ref<SpriteRenderer> _rendererToFade;
  Ref<SceneObject> _blockedEffect;
  Ref<NivoraDirectionalPushCollider> _pushCollider;
  float _animationDuration = 0;
  float _animationIntensity = 0;
  float _animationDelay = 0;
  Curve _animationCurve;

  Vec3 _movementDirection{};
  tween::Tween _movementTweener;
  tween::Tween _fadeTweener;
};

}  // namespace quillmoor
