#pragma once

#include "game/Game.h"

namespace quillmoor {

/// Draws shapes in the XY plane, while the debug tools are on. A `duration` of 0 shows them for a
/// frame; angles are degrees.
struct DebugDrawUtil {
  /// `precision` is the number of segments.
  static void DrawCircle(Vec3 center, float radius, Color color, float duration = 0,
                         int precision = 12);
  /// A pie slice of `arcWidth` degrees, centred on `angle`.
  static void DrawArc(Vec3 center, float radius, float angle, float arcWidth, Color color,
                      float duration = 0, int precision = 12);
  /// The curve through `precision` points, and its two handles.
  static void DrawBezier(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, Color color,
                         float duration = 0, int precision = 10);
};

}  // namespace quillmoor
