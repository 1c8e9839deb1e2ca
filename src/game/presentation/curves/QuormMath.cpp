/*
 * Computes points and tangents of cubic curves and passes the remaining formulas on to the core
 * library. Position handles can be offsets or absolute points, and that choice decides whether the
 * core library or the local polynomial does the work. The tangent is always worked out here.
 */
#include "game/presentation/curves/QuormMath.h"

#include "game/common/math/CoreQuormMath.h"

namespace quillmoor::QuormMath {

using engine::Vec3;

Vec3 CalcBezierPosition(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, float interp,
                        bool relativeHandle) {
  if (relativeHandle) return veltrin::QuormMath::calcBezierPosition(a, aHandle, b, bHandle, interp);
  const float t = interp, u = 1 - t;
  return u * u * u * a + 3 * u * u * t * aHandle + 3 * u * t * t * bHandle + t * t * t * b;
}

// Takes its points in curve order, start, handle, handle, end, whereas CalcBezierPosition puts
// each handle after its end point. For relative values 0, 1, -1, 4 the handles become 1 and 3, and
// the slope at 0.5 is 0.75 + 3 + 0.75 = 4.5.
Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, bool relativeHandle) {
  if (relativeHandle) {
    p1 += p0;
    p2 += p3;
  }
  t = engine::Clamp01(t);
  const float u = 1 - t;
  return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float EvaluateCurve(float interp, const engine::Curve& curve) {
  return veltrin::QuormMath::EvaluateCurve(interp, curve);
}

float UnclampedLerp(float fromValue, float toValue, float interp) {
  return veltrin::QuormMath::UnclampedLerp(fromValue, toValue, interp);
}

std::string ColorToHex(engine::Color color) { return veltrin::QuormMath::ColorToHex(color); }

std::string ColorInterpToHex(float interp) { return veltrin::QuormMath::ColorInterpToHex(interp); }

void CalcDampedSimpleHarmonicMotion(float& pPos, float& pVel, float equilibriumPos, float deltaTime,
                                    float angularFrequency, float dampingRatio) {
  veltrin::QuormMath::calcDampedSimpleHarmonicMotion(pPos, pVel, equilibriumPos, deltaTime,
                                                     angularFrequency, dampingRatio);
}

}  // namespace quillmoor::QuormMath
