/*
 * Computes where content goes along one axis, both under a finger and after its release. No state
 * is kept here: the caller passes the position in and owns the velocity.
 */
#include "engine/ui/controls/ScrollAxis.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;
constexpr float kStopDistance = 0.05f;
constexpr float kRubberSlope = 0.55f;

}  // namespace

float ScrollAxis::Resting(float position) const {
  return movement == ScrollMovement::Unrestricted ? position : Clamp(position, low, high);
}

// The excess is bent so that it never reaches the view's size: with a view of 100, pulling 100 too
// far moves the content about 35.
float ScrollAxis::Pulled(float wanted) const {
  const float rest = Resting(wanted);
  if (movement != ScrollMovement::Elastic || viewSize <= 0) return rest;
  const float excess = wanted - rest;
  return rest +
         Sign(excess) * viewSize * (1 - 1 / (std::abs(excess) * kRubberSlope / viewSize + 1));
}

float ScrollAxis::Coast(float position, float& velocity, float deceleration, float elasticity,
                        float deltaTime) const {
  const float rest = Resting(position);
  if (movement == ScrollMovement::Elastic && rest != position) {
    position = SmoothDamp(position, rest, velocity, elasticity, deltaTime);
    if (std::abs(position - rest) > kStopDistance) return position;
    velocity = 0;
    return rest;
  }
  // The power makes the slowdown independent of the frame rate.
  velocity *= std::pow(deceleration, deltaTime);
  if (std::abs(velocity) < kStopSpeed) velocity = 0;
  position += velocity * deltaTime;
  if (movement != ScrollMovement::Clamped || Resting(position) == position) return position;
  // Clamped content stops dead at an end.
  velocity = 0;
  return Resting(position);
}

}  // namespace engine
