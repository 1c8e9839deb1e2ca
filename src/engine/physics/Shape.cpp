#include "engine/physics/Shape.h"

namespace engine {
namespace {

/// Shapes must sink this far into each other, so that rounding never makes neighbours overlap.
constexpr float kSkin = 1e-4f;

Vec3 ToLocal(const Shape& shape, Vec3 point) {
  return glm::conjugate(shape.rotation) * (point - shape.center);
}

/// Negative inside the shape.
float SignedDistance(const Shape& shape, Vec3 point) {
  const Vec3 beyond = glm::abs(ToLocal(shape, point)) - shape.halfSize;
  const float depth = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.f);
  return Length(glm::max(beyond, kZero)) + depth - shape.radius;
}

/// The point of a line, as a fraction of it, that lies deepest in or nearest to a shape. The
/// distance to a convex shape has a single valley along any line, so narrowing in finds it.
float DeepestAlong(const Shape& shape, Vec3 from, Vec3 to) {
  float low = 0, high = from == to ? 0 : 1;
  while (high - low > 1e-6f) {
    const float a = low + (high - low) / 3, b = high - (high - low) / 3;
    if (SignedDistance(shape, Lerp(from, to, a)) <= SignedDistance(shape, Lerp(from, to, b))) {
      high = b;
    } else {
      low = a;
    }
  }
  return low;
}

bool RoundOverlaps(const Shape& round, const Shape& other) {
  const Vec3 reach = round.rotation * round.halfSize;
  const Vec3 from = round.center - reach, to = round.center + reach;
  const Vec3 deepest = Lerp(from, to, DeepestAlong(other, from, to));
  return SignedDistance(other, deepest) < round.radius - kSkin;
}

float ReachAlong(const glm::mat3& axes, Vec3 halfSize, Vec3 direction) {
  return glm::dot(glm::abs(direction * axes), halfSize);
}

/// Whether a point lies inside a box by more than the skin and any rounding of the test below:
/// then the boxes overlap, and most boxes that a volume tests again hold the other's centre so.
bool HoldsDeep(const Shape& box, Vec3 point) {
  // Turning by no rotation adds only noughts, which the absolute value would not tell apart.
  const Vec3 local =
      glm::abs(box.rotation == kNoRotation ? point - box.center : ToLocal(box, point));
  const Vec3 far = glm::abs(box.center) + glm::abs(point) + box.halfSize;
  const float margin = 10 * kSkin + 1e-5f * std::max({far.x, far.y, far.z});
  return local.x < box.halfSize.x - margin && local.y < box.halfSize.y - margin &&
         local.z < box.halfSize.z - margin;
}

/// Whether the point of the first box nearest the other's centre, kept clear of its faces, lies
/// well inside both: as with a centre held deep, the boxes then overlap. A line's volume that
/// crosses a tile holds neither centre, but this point of it lies inside the tile.
bool ShareDeepPoint(const Shape& a, const Shape& b) {
  const Vec3 far = glm::abs(a.center) + glm::abs(b.center) + a.halfSize;
  const float margin = 10 * kSkin + 1e-5f * std::max({far.x, far.y, far.z});
  const Vec3 inset = glm::max(a.halfSize - 2 * margin, kZero);
  const Vec3 point = a.center + a.rotation * glm::clamp(ToLocal(a, b.center), -inset, inset);
  return HoldsDeep(b, point) && HoldsDeep(a, point);
}

/// Two boxes are apart exactly when a face of one, or a pair of their edges, separates them.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  if (HoldsDeep(a, b.center) || HoldsDeep(b, a.center)) return true;
  if (a.rotation == kNoRotation && b.rotation == kNoRotation) {
    // The axes are exact units, so the test below would come to the same three sums: the second
    // box's faces repeat the first's, and their edges' crosses are those faces again or nought.
    const Vec3 gap = glm::abs(b.center - a.center), reach = a.halfSize + b.halfSize;
    return !(gap.x >= reach.x - kSkin) && !(gap.y >= reach.y - kSkin) &&
           !(gap.z >= reach.z - kSkin);
  }
  if (ShareDeepPoint(a, b)) return true;
  const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
  const auto separates = [&](Vec3 axis) {
    const float length = Length(axis);
    if (length < 1e-3f) return false;
    const float reach = ReachAlong(axesA, a.halfSize, axis) + ReachAlong(axesB, b.halfSize, axis);
    return std::abs(glm::dot(b.center - a.center, axis)) >= reach - kSkin * length;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
  }
  for (int i = 0; i < 9; ++i) {
    if (separates(glm::cross(axesA[i / 3], axesB[i % 3]))) return false;
  }
  return true;
}

std::optional<float> CastOnBox(const Shape& box, const Ray& ray) {
  const Vec3 origin = ToLocal(box, ray.origin);
  const Vec3 direction = glm::conjugate(box.rotation) * ray.direction;
  float enter = -kInfinity, leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(direction[axis]) < 1e-8f) {
      if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    const float a = (-box.halfSize[axis] - origin[axis]) / direction[axis];
    const float b = (box.halfSize[axis] - origin[axis]) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// Steps along the ray by the distance left, which can never step past the surface.
std::optional<float> CastOnRound(const Shape& round, const Ray& ray) {
  float gap = SignedDistance(round, ray.origin);
  if (gap < 0) return std::nullopt;
  float distance = 0;
  while (gap > 1e-3f) {
    distance += gap;
    const float nextGap = SignedDistance(round, ray.PointAt(distance));
    if (!(nextGap < gap)) return std::nullopt;
    gap = nextGap;
  }
  return distance + gap;
}

}  // namespace

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 size) {
  return {.center = center, .rotation = rotation, .halfSize = glm::abs(size) * 0.5f};
}

Shape Shape::Sphere(Vec3 center, float radius) { return Capsule(center, kNoRotation, radius, 0); }

Shape Shape::Capsule(Vec3 center, Quat rotation, float radius, float height) {
  return {center, rotation, {0, std::max(height / 2 - radius, 0.f), 0}, radius, false};
}

Bounds Shape::GetBounds() const {
  if (rotation == kNoRotation) return {center, (halfSize + radius) * 2.f};
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 reach = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                     glm::abs(axes[2]) * halfSize.z;
  return {center, (reach + radius) * 2.f};
}

bool Shape::Overlaps(const Shape& other) const {
  if (isBox && other.isBox) return BoxesOverlap(*this, other);
  return isBox ? RoundOverlaps(other, *this) : RoundOverlaps(*this, other);
}

std::optional<float> Shape::Cast(const Ray& ray) const {
  return isBox ? CastOnBox(*this, ray) : CastOnRound(*this, ray);
}

Shape Shape::Towards(const Shape& to, float fraction) const {
  return {Lerp(center, to.center, fraction), Slerp(rotation, to.rotation, fraction),
          Lerp(halfSize, to.halfSize, fraction), Lerp(radius, to.radius, fraction), isBox};
}

float Shape::TravelTo(const Shape& to) const {
  const float distance = Distance(center, to.center);
  if (rotation == to.rotation) return distance;
  const float turn = 2 * std::acos(Clamp01(std::abs(glm::dot(rotation, to.rotation))));
  return distance + turn * std::max(Length(halfSize), Length(to.halfSize));
}

}  // namespace engine
