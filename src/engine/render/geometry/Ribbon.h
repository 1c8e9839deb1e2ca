#pragma once

#include <span>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct RibbonPoint {
  Vec3 position{};
  float width = 1.f;
  Color color;
  float u = 0.f;  ///< The texture's horizontal coordinate here.
};

/// Adds a band through the points, flat to the view direction, with mitred bends. Its edges show
/// the texture's rows `vRange.x` and `vRange.y`.
void AddRibbon(DrawList& list, const Paint& paint, std::span<const RibbonPoint> points,
               Vec3 viewDirection, Vec2 vRange = {0, 1});

}  // namespace engine
