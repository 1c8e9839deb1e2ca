/*
 * Makes smooth, repeatable noise from a lattice of hashed slopes. PerlinNoise blends the planes of
 * the four corners around a point, first along both rows and then between them.
 */
#include "engine/animation/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Unsigned arithmetic lets the products wrap and gives negative coordinates a defined value.
uint32_t HashCorner(int x, int y) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  return hash ^ hash >> 13;
}

/// The height, at an offset from a lattice corner, of the plane that slopes through that corner.
float CornerSlope(int x, int y, float offsetX, float offsetY) {
  constexpr float kSlopes[8][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                   {1, 0}, {-1, 0}, {0, 1},  {0, -1}};
  const auto& slope = kSlopes[HashCorner(x, y) % 8];
  return slope[0] * offsetX + slope[1] * offsetY;
}

// Its first and second derivatives vanish at 0 and 1, so neighbouring cells join without a crease.
float Smootherstep(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

float PerlinNoise(float x, float y) {
  // Floor, unlike a cast, rounds down below zero: -0.25 gives corner -1 and offset 0.75.
  const int left = static_cast<int>(std::floor(x));
  const int bottom = static_cast<int>(std::floor(y));
  const float offsetX = x - static_cast<float>(left);
  const float offsetY = y - static_cast<float>(bottom);
  const auto alongRow = [&](int row, float rowOffset) {
    return std::lerp(CornerSlope(left, row, offsetX, rowOffset),
                     CornerSlope(left + 1, row, offsetX - 1.f, rowOffset), Smootherstep(offsetX));
  };
  const float height = std::lerp(alongRow(bottom, offsetY), alongRow(bottom + 1, offsetY - 1.f),
                                 Smootherstep(offsetY));
  // Centres the result on 0.5, which is also its value at whole coordinates.
  return std::clamp(0.5f + height / 2.f, 0.f, 1.f);
}

}  // namespace engine
