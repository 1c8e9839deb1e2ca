/*
 * Moves a non-kinematic object by a velocity that forces add to and that gravity and drag change
 * each update.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/loop/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_DESCRIBE(PhysicsBody) { ENGINE_FIELDS(isKinematic, mass, drag, gravity); }

void PhysicsBody::AddForce(Vec3 force) {
  if (!isKinematic && mass > 0) velocity += force * (Time::kFixedStep / mass);
}

void PhysicsBody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const Vec3 away = transform->Position() - origin;
  // At distance 4 with radius 10 the strength is 0.6; beyond the radius it is 0.
  const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
  AddForce(Normalized(away) * force * strength);
}

void PhysicsBody::Update() {
  if (isKinematic) {
    velocity = kZero;
    return;
  }
  const float seconds = Time::DeltaTime();
  // Exponential decay stays positive however long the frame, so drag cannot reverse the motion.
  velocity = (velocity + gravity * seconds) * std::exp(-drag * seconds);
  transform->SetPosition(transform->Position() + velocity * seconds);
}

}  // namespace engine
