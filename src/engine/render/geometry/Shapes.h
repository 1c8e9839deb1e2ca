#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// The light that the `Lit` shader gives by default: one warm sun over a cool sky.
struct Sunlight {
  Vec3 direction{-0.45f, 0.8f, -0.4f};
  Vec3 color{0.52f, 0.46f, 0.34f};
  Vec3 ambient{0.6f, 0.6f, 0.72f};
};

/// Triangles whose front is the side from which their corners run clockwise. Each list beside
/// `vertices` is either empty or as long as it.
struct Geometry {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<Color> colors;
  std::vector<Vec3> normals;  ///< Lit face by face where absent or zero.
  std::vector<std::uint32_t> triangles;

  /// Smooths across every shared vertex.
  void RecalculateNormals();
  /// Lays the light into the colours as it falls on the model unturned: each triangle gets
  /// corners of its own, lit by their normal or, where there is none, by the triangle's face.
  /// Drawn in plain vertex colours (the material `Baked`), it looks as it does in `Lit`.
  void BakeLight(const Sunlight& sun = {});
  Bounds Extent() const;
  void Append(const Geometry& part, const Mat4& placement, Color color);
};

/// The solids that models are put together from, one unit across and centred on the origin.
namespace shapes {

/// In the x-y plane, facing the viewer.
Geometry Quad();
Geometry Box();
/// A gable roof: a triangle drawn out along z.
Geometry Prism();
Geometry Sphere(int segments);
/// Upright; a `top` of 0 makes a cone.
Geometry Cylinder(int segments, float top = 1.f);
/// Turns a profile of (radius, height) points, from the bottom up, about the y axis.
Geometry Lathe(std::span<const Vec2> profile, int segments);
/// Draws a clockwise outline out along z. All of it must be in sight of its first point.
Geometry Extrude(std::span<const Vec2> outline);

}  // namespace shapes
}  // namespace engine
