/*
 * Turns each shape into a list of points and shows it as a temporary scene object with a line
 * renderer. ArcPoints serves circles and arcs, and DrawLines is the one place that checks the
 * debug tools and sets the lifetime.
 */
#include "game/debug/tools/DebugDrawUtil.h"

#include "engine/render/lines/LineRenderer.h"
#include "game/common/math/CoreQuormMath.h"
#include "platform/device/Device.h"

namespace quillmoor {

namespace {

constexpr float kLineWidth = 0.03f;

void DrawLines(std::vector<Vec3> points, Color color, float duration) {
  // A line needs two points, so shapes with too low a precision vanish here.
  if (points.size() < 2 || !platform::Device::DebugToolsEnabled()) return;
  const auto line = SceneObject::Create("Debug line")->AddComponent<LineRenderer>();
  line->positions = std::move(points);
  line->startColor = line->endColor = color;
  line->widthMultiplier = kLineWidth;
  Destroy(line->sceneObject, duration);
}

std::vector<Vec3> ArcPoints(Vec3 center, float radius, float from, float width, int segments) {
  std::vector<Vec3> points;
  for (int i = 0; segments > 0 && i <= segments; ++i) {
    // Both ends are included, giving one point more than segments: 360 degrees in 4 segments give
    // 0, 90, 180, 270 and 360, and the last closes the circle.
    const float radians =
        (from + width * static_cast<float>(i) / static_cast<float>(segments)) * kDegToRad;
    points.push_back(center + Vec3(std::cos(radians), std::sin(radians), 0) * radius);
  }
  return points;
}

}  // namespace

void DebugDrawUtil::DrawCircle(Vec3 center, float radius, Color color, float duration,
                               int precision) {
  DrawLines(ArcPoints(center, radius, 0, 360, precision), color, duration);
}

void DebugDrawUtil::DrawArc(Vec3 center, float radius, float angle, float arcWidth, Color color,
                            float duration, int precision) {
  // An angle of 90 with a width of 60 runs from 60 to 120 degrees.
  std::vector<Vec3> points = ArcPoints(center, radius, angle - arcWidth / 2, arcWidth, precision);
  // Otherwise the two centre points added below would pass as a line of no length.
  if (points.empty()) return;
  points.insert(points.begin(), center);
  points.push_back(center);
  DrawLines(std::move(points), color, duration);
}

void DebugDrawUtil::DrawBezier(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, Color color,
                               float duration, int precision) {
  std::vector<Vec3> points;
  // Five points give 0, 0.25, 0.5, 0.75 and 1; one point would divide by zero.
  for (int i = 0; precision > 1 && i < precision; ++i) {
    points.push_back(veltrin::QuormMath::calcBezierPosition(
        a, aHandle, b, bHandle, static_cast<float>(i) / static_cast<float>(precision - 1)));
  }
  DrawLines(std::move(points), color, duration);
  // The handles are offsets from their end points, not positions.
  DrawLines({a, a + aHandle}, {1, 0, 0, 1}, duration);
  DrawLines({b, b + bHandle}, {0, 0, 1, 1}, duration);
}

}  // namespace quillmoor
