#pragma once

#include "engine/math/Math.h"

namespace engine {

/// A collider's volume in world space: an oriented box, or a round shape, which is everything
/// within `radius` of the line from `center - halfSize.y` to `center + halfSize.y` along its own y.
struct Shape {
  Vec3 center{};
  Quat rotation = kNoRotation;
  Vec3 halfSize{};
  float radius = 0;
  bool isBox = true;

  static Shape Box(Vec3 center, Quat rotation, Vec3 size);
  static Shape Sphere(Vec3 center, float radius);
  /// `height` is the whole length, caps included.
  static Shape Capsule(Vec3 center, Quat rotation, float radius, float height);

  Bounds GetBounds() const;
  /// Shapes that only touch do not overlap.
  bool Overlaps(const Shape& other) const;
  /// The distance at which a ray of unit direction enters; none if it misses or starts inside.
  std::optional<float> Cast(const Ray& ray) const;

  /// The shape part of the way to `to`.
  Shape Towards(const Shape& to, float fraction) const;
  /// An upper bound on how far any point moves on the way to `to`, apart from growing.
  float TravelTo(const Shape& to) const;

  bool operator==(const Shape&) const = default;
};

}  // namespace engine
