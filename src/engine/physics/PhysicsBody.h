#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lets a blast push an object about, for the look of it. It collides with nothing.
class PhysicsBody final : public Component {
  ENGINE_TYPE(PhysicsBody, Component)

 public:
  bool isKinematic = true;  ///< While set, only its transform moves it.
  float mass = 1;
  float drag = 0;
  Vec3 gravity{};
  Vec3 velocity{};

  /// A force that acts for one fixed step.
  void AddForce(Vec3 force);
  /// The same away from `origin`, weakening to nothing at `radius` (0: not at all).
  void AddExplosionForce(float force, Vec3 origin, float radius);

 protected:
  void Update() override;
};

}  // namespace engine
