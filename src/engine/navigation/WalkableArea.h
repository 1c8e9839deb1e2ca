#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A baked navigation mesh: where a walker of some radius can stand, and how it gets around.
class WalkableArea {
 public:
  /// `floors` are level rectangles (their height is ignored); `obstacles` are cut out of them.
  WalkableArea(std::span<const Bounds> floors, std::span<const Bounds> obstacles,
               float walkerRadius);
  ~WalkableArea();

  /// The nearest walkable point no further than `maxDistance`.
  std::optional<Vec3> Nearest(Vec3 point, float maxDistance) const;
  /// The corners of the shortest walk, ending as near to `to` as can be reached. Empty when
  /// either point is far from the area.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  struct Mesh;
  std::unique_ptr<Mesh> _mesh;
};

}  // namespace engine
