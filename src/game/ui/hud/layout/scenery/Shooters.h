#pragma once

#include "game/Game.h"

namespace quillmoor {

enum class NextCannonMethod { None = 0, Random = 1, Lineal = 2 };

/// The cannons of a layout: each shot leaves a muzzle, flies straight along it, and leaves an
/// impact where it ends; shots and impacts come from pools.
class ShooterController : public Component {
  ENGINE_TYPE(ShooterController, Component)

 public:
  bool canShot = true;
  Ref<SceneObject> shotPrefab;
  Ref<SceneObject> impactPrefab;
  std::vector<Ref<Transform>> cannons;
  int currentCannonIndex = 0;
  float shotSpeed = 200;
  float shotDistance = 200;
  NextCannonMethod nextCannonMethod = NextCannonMethod::None;

  void Shoot();
  /// Null when there are no cannons.
  Ref<Transform> GetNextCannon(NextCannonMethod method);
};

/// One cannon that fires shots that fly themselves to a target.
class Shooter : public Component {
  ENGINE_TYPE(Shooter, Component)

 public:
  Ref<SceneObject> shotPrefab;
  float speed = 1;
  Ref<Transform> cannon;
  Ref<Transform> target;

  void Shoot();
};

}  // namespace quillmoor
