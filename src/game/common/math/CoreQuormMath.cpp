/*
 * Computes points on cubic curves, moves a damped spring by one time step and writes colours as
 * hexadecimal text. For the spring, calcDampedSimpleHarmonicMotion turns the position into an
 * offset from rest, Advance picks the formula that fits the damping, and the result goes back
 * through the references. Nothing is kept between calls, so the caller holds position and velocity
 * from step to step.
 */
#include "game/common/math/CoreQuormMath.h"

namespace quillmoor::veltrin {

namespace {

constexpr float kEpsilon = 0.0001f;

/// A spring's offset from rest, and its velocity.
struct Spring {
  float x, v;
};

Spring OverDamped(Spring start, float t, float frequency, float damping) {
  const float zb = frequency * std::sqrt(damping * damping - 1);
  const float z1 = -frequency * damping - zb;
  const float z2 = -frequency * damping + zb;
  // The divisor shrinks to 0 as damping nears 1, which is why Advance sends that range to
  // CriticallyDamped.
  const float c1 = (start.v - start.x * z2) / (-2 * zb);
  const float fast = c1 * std::exp(z1 * t);
  const float slow = (start.x - c1) * std::exp(z2 * t);
  return {fast + slow, fast * z1 + slow * z2};
}

Spring CriticallyDamped(Spring start, float t, float frequency) {
  const float decay = std::exp(-frequency * t);
  const float c2 = start.v + frequency * start.x;
  const float x = (start.x + c2 * t) * decay;
  return {x, c2 * decay - frequency * x};
}

Spring UnderDamped(Spring start, float t, float frequency, float damping) {
  const float wz = frequency * damping;
  const float alpha = frequency * std::sqrt(1 - damping * damping);
  const float decay = std::exp(-wz * t);
  const float c1 = start.x;
  const float c2 = (start.v + wz * start.x) / alpha;
  const float cosine = std::cos(alpha * t);
  const float sine = std::sin(alpha * t);
  // The velocity is the derivative of the offset by the product rule, so a change to one
  // expression must be matched in the other.
  return {decay * (c1 * cosine + c2 * sine),
          -decay * ((c1 * wz - c2 * alpha) * cosine + (c1 * alpha + c2 * wz) * sine)};
}

Spring Advance(Spring start, float t, float frequency, float damping) {
  if (damping > 1 + kEpsilon) return OverDamped(start, t, frequency, damping);
  if (damping > 1 - kEpsilon) return CriticallyDamped(start, t, frequency);
  // A negative ratio counts as 0, so the spring swings on undiminished instead of gaining energy.
  return UnderDamped(start, t, frequency, std::max(damping, 0.f));
}

}  // namespace

Vec3 QuormMath::calcBezierPosition(Vec3 a, Vec3 aHandle, Vec3 b, Vec3 bHandle, float interp) {
  const float t = interp;
  const float u = 1 - t;
  return u * u * u * a + 3 * u * u * t * (a + aHandle) + 3 * u * t * t * (b + bHandle) +
         t * t * t * b;
}

void QuormMath::calcDampedSimpleHarmonicMotion(float& pPos, float& pVel, float equilibriumPos,
                                               float deltaTime, float angularFrequency,
                                               float dampingRatio) {
  // Too low or negative a frequency leaves both values as they were; at exactly 0, the formulas
  // away from critical damping would divide by zero.
  if (angularFrequency < kEpsilon) return;
  const Spring end =
      Advance({pPos - equilibriumPos, pVel}, deltaTime, angularFrequency, dampingRatio);
  pPos = equilibriumPos + end.x;
  pVel = end.v;
}

std::string QuormMath::ColorToHex(Color color) {
  return ColorInterpToHex(color.r) + ColorInterpToHex(color.g) + ColorInterpToHex(color.b) +
         ColorInterpToHex(color.a);
}

std::string QuormMath::ColorInterpToHex(float interp) {
  // Clamping keeps the text at two digits: 0.5 gives 127.5, hence "7F", and 2.0 gives "FF".
  return fmt::format("{:02X}", FloorToInt(Clamp01(interp) * 255));
}

}  // namespace quillmoor::veltrin
