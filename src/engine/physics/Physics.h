#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{};
  float distance = 0;
};

/// Questions about the enabled colliders, triggers included, as they stand at this moment.
class Physics {
 public:
  /// The nearest collider that the ray enters.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           LayerMask layers = {});
  /// Every one, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask layers = {});
};

}  // namespace engine
