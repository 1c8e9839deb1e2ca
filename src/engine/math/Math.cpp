/*
 * Stateless helpers for colours, boxes, rays, easing, angles and rotations; SmoothDamp keeps its
 * state in the caller's `velocity`, which must be passed back on the next call. A few functions
 * carry the edge cases for the rest: Repeat wraps angles for WrapDegrees and DeltaAngle,
 * TruncateToInt saturates for the other int conversions, and Normalized turns very short vectors
 * into zero, which the rotation builders then test for. Public functions take and return angles in
 * degrees.
 */
#include "engine/math/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// Noise just below zero would wrap to almost 360, so values within 1e-4 degrees of zero become 0
// first.
float WrapDegrees(double radians) {
  const float degrees = static_cast<float>(radians * 180 / std::numbers::pi);
  return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

// Short forms are widened to eight digits before one parse: "#F80" becomes "FF8800", then
// "FF8800FF", which is opaque orange. Requiring the parse to stop exactly at `end` rejects text
// with a non-hex character in it.
std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  if (digits.size() == 3)
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  const auto channel = [bits](int shift) { return ((bits >> shift) & 0xFF) / 255.f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

bool Bounds::Contains(Vec3 point) const { return Intersects({point, kZero}); }

// Boxes overlap when, on each axis, their centres are no further apart than the sum of their half
// sizes. Touching counts, so Contains includes the faces, unlike Rect::Contains with its open
// upper edges.
bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(center - other.center), Extents() + other.Extents()));
}

// A default Bounds is a point at the origin and would pull the origin in, so start from a first
// real box or point.
void Bounds::Encapsulate(Vec3 point) {
  const Vec3 min = glm::min(Min(), point), max = glm::max(Max(), point);
  *this = {(min + max) * 0.5f, max - min};
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.Min());
  Encapsulate(other.Max());
}

// The normal's length cancels out, and the distance is in multiples of `direction`, as PointAt
// expects. From (0, 10, 0) heading (0, -1, 0) to the ground: -10 / -1 = 10.
std::optional<float> Ray::CastOnPlane(Vec3 normal, Vec3 pointOnPlane) const {
  const float approach = glm::dot(direction, normal);
  if (std::abs(approach) < kTiny) return std::nullopt;
  const float distance = glm::dot(pointOnPlane - origin, normal) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Works for descending ranges too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

// Exact solution of a critically damped spring, so the result depends little on how time is cut
// into frames. Capping `offset` limits the speed by aiming at a nearer point, `from - offset`.
// From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega is 2, decay 0.368, push -10, so
// the result is 10 - 20 * 0.368 = 2.64 and the velocity 7.36.
Vec3 SmoothDamp(Vec3 from, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  smoothTime = std::max(smoothTime, 1e-4f);
  const float omega = 2 / smoothTime;
  const float decay = std::exp(-omega * deltaTime);
  const Vec3 offset = MoveTowards(kZero, from - target, maxSpeed * smoothTime);
  const Vec3 push = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  const Vec3 result = from - offset + (offset + push) * decay;
  // A positive dot product means the result lies beyond the target as seen from the start.
  if (glm::dot(target - from, result - target) <= 0) return result;
  velocity = kZero;  // It would overshoot.
  return target;
}

float SmoothDamp(float from, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  Vec3 speed = kRight * velocity;
  const Vec3 result =
      SmoothDamp(kRight * from, kRight * target, speed, smoothTime, deltaTime, maxSpeed);
  velocity = speed.x;
  return result.x;
}

// The tolerance grows with the numbers, 0.001 at 1000, while the 1e-12 floor serves values around
// zero. The vector overload uses a fixed distance instead.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < kTiny * kTiny; }

// Repeat(-30, 360) is -30 + 360 = 330. Rounding can land a tiny negative value exactly on
// `length`, and a zero length yields NaN; both fail the range test and give 0.
float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, the value 4 is one past the peak: 3 - |4 - 3| = 2.
float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, length * 2) - length);
}

// The result lies in (-180, 180]. From 10 to 350 the wrapped difference is 340, which becomes -20.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// Converting NaN or an out-of-range double to int is undefined, so both are dealt with before the
// cast.
int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}
int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTiny ? v / length : kZero;
}

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

// Needs no unit vectors, and stays accurate for nearly parallel ones, where an arccosine would
// lose precision. A zero vector gives 0.
float Angle(Vec3 from, Vec3 to) {
  return std::atan2(Length(glm::cross(from, to)), glm::dot(from, to)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(Vec3 degrees) {
  const float half = kDegToRad / 2;
  const float sx = std::sin(degrees.x * half), cx = std::cos(degrees.x * half);
  const float sy = std::sin(degrees.y * half), cy = std::cos(degrees.y * half);
  const float sz = std::sin(degrees.z * half), cz = std::cos(degrees.z * half);
  return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
          cy * cx * sz - sy * sx * cz};
}

// Undoes Euler's order, so the two must change together. Within about 0.08 degrees of vertical, z
// is set to 0 and y takes the whole turn.
Vec3 EulerAngles(Quat rotation) {
  const glm::dquat q = glm::normalize(glm::dquat(rotation));
  const double sinX = 2 * (q.w * q.x - q.y * q.z);
  if (std::abs(sinX) > 0.999999) {  // Straight up or down: y and z turn about the same axis.
    return {sinX > 0 ? 90 : 270, WrapDegrees(2 * std::atan2(q.y, q.w)), 0};
  }
  return {WrapDegrees(std::asin(sinX)),
          WrapDegrees(std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y))),
          WrapDegrees(std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)))};
}

// The matrix columns are the images of x, y and z. `up` is only a hint: the true up is rebuilt at
// right angles to `forward`, and if the two are parallel FromToRotation picks the roll.
Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Parallel vectors have no cross product to turn about. For equal directions the angle is 0 and
  // the axis is irrelevant; opposite ones need some perpendicular axis.
  if (axis == kZero) {
    // Opposite vectors: turn within the screen's plane where that is possible.
    axis = std::abs(Normalized(from).z) < kTiny ? kForward : glm::cross(from, kRight);
  }
  return AngleAxis(Angle(from, to), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, Clamp01(t)); }

}  // namespace engine
