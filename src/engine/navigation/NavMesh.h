#pragma once

#include "engine/scene/Component.h"

namespace engine {

class WalkableArea;

/// Where agents can walk while this is enabled. It is baked when first asked, from its floors less
/// every `NavMeshObstacle` that is active by then.
class NavMeshSurface final : public Component {
  ENGINE_TYPE(NavMeshSurface, Component)

 public:
  /// Rectangles of the object's x and z, as `[x, z, width, depth]`.
  std::vector<Rect> floors;
  float agentRadius = 0.3f;

  const WalkableArea& Area();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<WalkableArea> _area;
};

/// A box that agents walk around.
class NavMeshObstacle final : public Component {
  ENGINE_TYPE(NavMeshObstacle, Component)

 public:
  Vec3 center{};
  Vec3 size = kOne;
};

/// Questions about the enabled surfaces.
class NavMesh {
 public:
  /// The nearest walkable point no further than `maxDistance`.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
  /// The corners of a walk on the surface nearest to `from`; empty when there is none.
  static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
};

}  // namespace engine
