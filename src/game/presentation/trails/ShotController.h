#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor {

/// A shot of a layout's cannons; ending it lets its particles finish before it goes.
class ShotController : public Component {
  ENGINE_TYPE(ShotController, Component)

 public:
  Ref<ParticleSystem> particle;  ///< The first among the shot's children when empty.

  /// Stops the particles and destroys the shot a second later.
  void Destroy();

 protected:
  void Awake() override;
};

/// A shot that flies itself from one point to another, faster or slower along a curve.
class SelfMoveShotController : public ShotController {
  ENGINE_TYPE(SelfMoveShotController, ShotController)

 public:
  Vec3 origin{};
  Vec3 target{};
  float speed = 1;
  Curve speedCurve;  ///< Over the progress, multiplying the speed.
  Ref<SceneObject> explosionPrefab;

  void StartMovingToTarget(Ref<Transform> from, Ref<Transform> to, float shotSpeed);

 private:
  Routine Move();
};

}  // namespace quillmoor
