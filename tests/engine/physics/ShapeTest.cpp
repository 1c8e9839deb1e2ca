/*
 * Tests overlaps and ray casts between boxes, spheres and capsules. A table of named pairs checks
 * turned shapes against their real outline and fixes how deep two shapes must reach into each
 * other to count, and rays are measured to the near surface.
 */
#include "engine/physics/Shape.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Tiles one unit apart leave a gap of 0.1 between them.
Shape Tile(float x, float y) { return Shape::Box({x, y, 0}, kNoRotation, {0.9f, 0.9f, 0.2f}); }

TEST(Shape, OverlapsFollowTheTrueOutline) {
  const Shape diagonal = Shape::Box(kZero, Euler(0, 0, 45), {10, 0.1f, 1});
  const Shape pill = Shape::Capsule(kZero, Euler(0, 0, 90), 0.3f, 4);
  // As a line's volume lies across a row: from -1 to 1 along x, 0.15 to each side.
  const Shape line = Shape::Box(kZero, Euler(0, 0, 90), {0.3f, 2, 1});
  // The skin is the small depth that still counts as touching. The line ends at x = 1, and a tile
  // at 1.4498 begins at 0.9998: 0.0002 deep is an overlap. The line's side is at y = 0.15, and a
  // tile at 0.59995 begins at 0.14995: 0.00005 deep is not.
  const struct {
    const char* name;
    Shape a, b;
    bool overlap;
  } cases[] = {
      {"on the diagonal", diagonal, Tile(2, 2), true},
      {"beside the diagonal", diagonal, Tile(2, 1), false},
      {"touching", Tile(0, 0), Tile(0.9f, 0), false},
      {"sphere reaches an edge", Shape::Sphere(kZero, 0.6f), Tile(1, 0), true},
      {"sphere misses a corner", Shape::Sphere(kZero, 0.7f), Tile(1, 1), false},
      {"box of no size inside", Shape::Box(kZero, kNoRotation, kZero), Tile(0, 0), true},
      {"box of no size within the skin", Shape::Box({0.44995f, 0, 0}, kNoRotation, kZero),
       Tile(0, 0), false},
      {"box of no size beside the diagonal, within it unturned",
       Shape::Box({2, 0, 0}, kNoRotation, kZero), diagonal, false},
      {"sphere of no size inside", Shape::Sphere(kZero, 0), Tile(0, 0), true},
      {"capsule's cap", pill, Tile(2.3f, 0), true},
      {"capsule's side", pill, Tile(1, 1), false},
      {"crossing capsules", pill, Shape::Capsule({1, 0, 0.5f}, kNoRotation, 0.3f, 4), true},
      {"hidden in depth", Tile(0, 0), Shape::Sphere({0, 0, 3}, 2), false},
      {"line's end in a tile", line, Tile(1.4f, 0), true},
      {"line's end past the skin", line, Tile(1.4498f, 0), true},
      {"line's end touching", line, Tile(1.45f, 0), false},
      {"line's side in a tile", line, Tile(0.5f, 0.55f), true},
      {"line's side within the skin", line, Tile(0.5f, 0.59995f), false},
  };
  for (const auto& [name, a, b, overlap] : cases) {
    // Asked both ways round, as the answer must not depend on which shape is asked.
    EXPECT_EQ(a.Overlaps(b), overlap) << name;
    EXPECT_EQ(b.Overlaps(a), overlap) << name;
  }
}

TEST(Shape, RaysStopAtTheSurface) {
  const Ray ray{{0.3f, 0, -10}, kForward};
  EXPECT_NEAR(Tile(0, 0).Cast(ray).value(), 9.9f, 1e-3f);
  // The ray passes 0.3 from the centre, where the surface is sqrt(0.25 - 0.09) = 0.4 in front of
  // it, so 10 - 0.4 = 9.6.
  EXPECT_NEAR(Shape::Sphere(kZero, 0.5f).Cast(ray).value(), 9.6f, 1e-3f);
  EXPECT_NEAR(Shape::Capsule({0.3f, 1, 0}, kNoRotation, 0.5f, 4).Cast(ray).value(), 9.5f, 1e-3f);
  EXPECT_FALSE(Tile(1, 0).Cast(ray));
  EXPECT_FALSE(Shape::Sphere(kZero, 0.25f).Cast(ray));
  // This ray starts beyond the tile, which lies behind it and must not be hit.
  EXPECT_FALSE(Tile(0, 0).Cast({{0, 0, 1}, kForward}));
}

}  // namespace
}  // namespace engine
