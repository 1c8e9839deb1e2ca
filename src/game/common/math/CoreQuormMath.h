#pragma once

#include "engine/animation/Curve.h"
#include "game/Game.h"

namespace quillmoor::veltrin {

/// The core library's curves, springs and colour texts.
struct QuormMath {
  /// A cubic curve whose handles are offsets from their end points. `interp` is not clamped.
  static Vec3 calcBezierPosition(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, float interp);
  /// Advances a damped spring's position and velocity by `deltaTime`, exactly.
  static void calcDampedSimpleHarmonicMotion(float& pPos, float& pVel, float equilibriumPos,
                                             float deltaTime, float angularFrequency,
                                             float dampingRatio);
  /// A curve without keys changes nothing.
  static float EvaluateCurve(float interp, const Curve& curve) {
    return curve.IsEmpty() ? interp : curve.Evaluate(interp);
  }
  static float UnclampedLerp(float fromValue, float toValue, float interp) {
    return LerpUnclamped(fromValue, toValue, interp);
  }
  /// "RRGGBBAA", rounding down.
  static std::string ColorToHex(Color color);
  static std::string ColorInterpToHex(float interp);
};

}  // namespace quillmoor::veltrin
