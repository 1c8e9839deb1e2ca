#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// Builds the strip of a ribbon.
class QuormTrailMeshHelper {
 public:
  /// Refills `mesh` with two vertices for each point, newest first; it stays empty for fewer than
  /// two points. The texture runs from head to tail if `stretchUVs`, else by length.
  static void GenerateLine(std::span<const Vec3> points, Mesh& mesh, Vec3 viewDirection,
                           float startWidth, float endWidth, const Gradient& gradient,
                           bool stretchUVs);
};

}  // namespace quillmoor
