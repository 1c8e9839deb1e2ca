/*
 * Moves an object along corners planned by NavMesh::FindPath. SetDestination fills `_corners`, and
 * Update picks a pace, lets Advance walk it off and drop the corners reached, then turns the
 * object. An empty list means no path; the route is not replanned on the way.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/loop/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(NavMeshAgent) {
  ENGINE_FIELDS(speed, acceleration, angularSpeed, stoppingDistance, updateRotation, isStopped);
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
  _corners = NavMesh::FindPath(transform->Position(), destination);
  return HasPath();
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _velocity = kZero;
}

float NavMeshAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = transform->Position();
  // The exchange hands over the leg's start and leaves its end as the next start.
  for (const Vec3 corner : _corners) distance += Distance(std::exchange(from, corner), corner);
  return distance;
}

void NavMeshAgent::Update() {
  const float seconds = Time::DeltaTime();
  if (!HasPath() || seconds <= 0) return;
  const float remaining = RemainingDistance() - stoppingDistance;
  if (remaining <= 0) return ResetPath();

  // The highest speed that can still brake to rest in the distance left: with acceleration 8 and
  // 0.1 to go, sqrt(1.6) = 1.26.
  const float brakingSpeed = std::sqrt(2 * acceleration * remaining);
  const float wanted = isStopped ? 0 : std::min(speed, brakingSpeed);
  const float pace = MoveTowards(Length(_velocity), wanted, acceleration * seconds);
  const Vec3 from = transform->Position(), to = Advance(from, pace * seconds);
  transform->SetPosition(to);
  _velocity = HasPath() ? Normalized(to - from) * pace : kZero;

  if (!updateRotation || (_velocity.x == 0 && _velocity.z == 0)) return;
  const float yaw = transform->EulerAngles().y;
  // Yaw 0 faces z, hence x before z: a velocity along x gives 90 degrees.
  const float turn = DeltaAngle(yaw, std::atan2(_velocity.x, _velocity.z) * kRadToDeg);
  transform->SetRotation(Euler(0, yaw + MoveTowards(0.f, turn, angularSpeed * seconds), 0));
}

// One frame may pass several corners, with the leftover distance spent on the next leg.
Vec3 NavMeshAgent::Advance(Vec3 position, float distance) {
  while (HasPath() && Distance(position, _corners.front()) <= distance) {
    distance -= Distance(position, _corners.front());
    position = _corners.front();
    _corners.erase(_corners.begin());
  }
  return HasPath() ? MoveTowards(position, _corners.front(), distance) : position;
}

}  // namespace engine
