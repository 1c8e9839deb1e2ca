/*
 * While `start` is set and a target exists, turns the object a fraction of the way towards facing
 * it each frame.
 */
#include "game/presentation/cameras/LookAtTransform.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {
namespace {

constexpr float kTurnRate = 0.3f;

}  // namespace

ENGINE_DESCRIBE(LookAtTransform) { ENGINE_FIELDS(objectToLook, start); }

void LookAtTransform::InitComponent(Ref<Transform> target) {
  objectToLook = target;
  start = true;
}

void LookAtTransform::Update() {
  if (!start || !objectToLook) return;
  const Quat from = transform->Rotation();
  const Quat facing = LookRotation(objectToLook->Position() - transform->Position());
  // A quaternion and its negative are the same rotation; matching signs makes the blend take the
  // shorter way round.
  const Quat to = glm::dot(from, facing) < 0 ? -facing : facing;
  transform->SetRotation(
      glm::normalize(glm::lerp(from, to, Clamp01(kTurnRate * Time::DeltaTime()))));
}

}  // namespace quillmoor
