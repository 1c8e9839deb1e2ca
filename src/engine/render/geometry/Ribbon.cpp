#include "engine/render/geometry/Ribbon.h"

namespace engine {
namespace {

/// A sharp bend widens the band by no more than this.
constexpr float kLongestMitre = 2.f;

/// From a point to the band's edge, for a width of 1.
Vec3 SideAt(std::span<const RibbonPoint> points, std::size_t index, Vec3 viewDirection) {
  const auto sideOf = [&](std::size_t from) {
    if (from >= points.size() - 1) return kZero;
    return Normalized(glm::cross(viewDirection, points[from + 1].position - points[from].position));
  };
  const Vec3 before = index > 0 ? sideOf(index - 1) : kZero;
  const Vec3 after = sideOf(index);
  const Vec3 side = Normalized(before + after);
  const float cosine = std::max(glm::dot(side, before), glm::dot(side, after));
  return side * 0.5f / std::max(cosine, 1 / kLongestMitre);
}

}  // namespace

void AddRibbon(DrawList& list, const Paint& paint, std::span<const RibbonPoint> points,
               Vec3 viewDirection, Vec2 vRange) {
  Vertex quad[4];
  for (std::size_t i = 0; i < points.size(); ++i) {
    const RibbonPoint& point = points[i];
    const Vec3 side = SideAt(points, i, viewDirection) * point.width;
    quad[0] = quad[3];
    quad[1] = quad[2];
    quad[2] = {point.position + side, {point.u, vRange.y}, PackColor(point.color)};
    quad[3] = {point.position - side, {point.u, vRange.x}, PackColor(point.color)};
    if (i > 0) list.AddQuads(paint, quad);
  }
}

}  // namespace engine
