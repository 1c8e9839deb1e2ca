#include "game/presentation/curves/QuormMath.h"

#include <fmt/format.h>

namespace quillmoor::QuormMath {

using engine::Vec3;

namespace {

constexpr float kSpringEpsilon = 0.0001f;

/// A spring's distance from rest, and its velocity.
struct Spring {
  float x, v;
};

Spring OverDamped(Spring s, float omega, float zeta, float h) {
  const float root = omega * std::sqrt(zeta * zeta - 1);
  const float z1 = -omega * zeta - root, z2 = -omega * zeta + root;
  const float c1 = (s.v - z2 * s.x) / (z1 - z2), c2 = s.x - c1;
  const float e1 = std::exp(z1 * h), e2 = std::exp(z2 * h);
  return {c1 * e1 + c2 * e2, c1 * z1 * e1 + c2 * z2 * e2};
}

Spring CriticallyDamped(Spring s, float omega, float h) {
  const float e = std::exp(-omega * h), push = s.v + omega * s.x;
  const float x = e * (s.x + push * h);
  return {x, e * push - omega * x};
}

Spring UnderDamped(Spring s, float omega, float zeta, float h) {
  const float drag = omega * zeta, alpha = omega * std::sqrt(1 - zeta * zeta);
  const float e = std::exp(-drag * h), a = (s.v + drag * s.x) / alpha;
  const float cosine = std::cos(alpha * h), sine = std::sin(alpha * h);
  return {e * (s.x * cosine + a * sine),
          -e * (cosine * (drag * s.x - alpha * a) + sine * (alpha * s.x + drag * a))};
}

}  // namespace

Vec3 CalcBezierPosition(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, float interp,
                        bool relativeHandle) {
  const Vec3 c1 = relativeHandle ? a + aHandle : aHandle;
  const Vec3 c2 = relativeHandle ? b + bHandle : bHandle;
  const float t = interp, u = 1 - t;
  return u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
}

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
  return curve.IsEmpty() ? interp : curve.Evaluate(interp);
}

float UnclampedLerp(float fromValue, float toValue, float interp) {
  return engine::LerpUnclamped(fromValue, toValue, interp);
}

std::string ColorToHex(engine::Color color) {
  return ColorInterpToHex(color.r) + ColorInterpToHex(color.g) + ColorInterpToHex(color.b) +
         ColorInterpToHex(color.a);
}

std::string ColorInterpToHex(float interp) {
  return fmt::format("{:02X}", engine::FloorToInt(engine::Clamp01(interp) * 255));
}

void CalcDampedSimpleHarmonicMotion(float& pPos, float& pVel, float equilibriumPos, float deltaTime,
                                    float angularFrequency, float dampingRatio) {
  if (angularFrequency < kSpringEpsilon) return;
  const float zeta = std::max(dampingRatio, 0.f);
  Spring spring{pPos - equilibriumPos, pVel};
  if (zeta > 1 + kSpringEpsilon) {
    spring = OverDamped(spring, angularFrequency, zeta, deltaTime);
  } else if (zeta > 1 - kSpringEpsilon) {
    spring = CriticallyDamped(spring, angularFrequency, deltaTime);
  } else {
    spring = UnderDamped(spring, angularFrequency, zeta, deltaTime);
  }
  pPos = equilibriumPos + spring.x;
  pVel = spring.v;
}

}  // namespace quillmoor::QuormMath
