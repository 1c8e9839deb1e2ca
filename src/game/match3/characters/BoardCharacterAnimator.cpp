/*
 * Plays a character's operations in up to three layers: an animator trigger, a short tween on the
 * body and an optional sound. Trigger and Body supply the first two, and the tween and sound do
 * not depend on whether the trigger could be set.
 */
#include "game/match3/characters/BoardCharacterAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(BoardCharacterAnimator) {
  ENGINE_FIELDS(soundOnAttack, soundOnHit, soundOnThrow);
  // Lists the operations for lookup by name; a new one has to be added here to be callable that
  // way.
  ENGINE_METHODS(Idle, Walk, Attack, Hit, Throw, Celebrate);
}

Ref<Transform> BoardCharacterAnimator::Body() {
  return characterTranform ? characterTranform : transform;
}

void BoardCharacterAnimator::Trigger(const char* name) {
  // A model without an animator or controller is passed over silently.
  if (const auto animator = MyAnimator(); animator && animator->Controller())
    animator->SetTrigger(name);
}

void BoardCharacterAnimator::Idle() { Trigger("Idle"); }

void BoardCharacterAnimator::Walk() {
  Trigger("Walk");
  // The opposite signs widen the body while flattening it, whereas Attack swells both axes.
  tween::PunchScale(Body(), Vec3(0.08f, -0.08f, 0), 0.4f, 4).OwnedBy(this);
}

void BoardCharacterAnimator::Attack() {
  Trigger("Attack");
  tween::PunchScale(Body(), Vec3(0.25f, 0.25f, 0), 0.5f, 3).OwnedBy(this);
  if (!soundOnAttack.empty()) AudioManager::Play(soundOnAttack);
}

void BoardCharacterAnimator::Hit() {
  Trigger("Hit");
  tween::ShakePosition(Body(), 0.35f, 0.12f, 14).OwnedBy(this);
  if (!soundOnHit.empty()) AudioManager::Play(soundOnHit);
}

void BoardCharacterAnimator::Throw() {
  Trigger("Throw");
  tween::PunchRotation(Body(), Vec3(0, 0, 18), 0.45f, 3).OwnedBy(this);
  if (!soundOnThrow.empty()) AudioManager::Play(soundOnThrow);
}

void BoardCharacterAnimator::Celebrate() {
  Trigger("Celebrate");
  tween::PunchPosition(Body(), Vec3(0, 0.3f, 0), 0.6f, 2).OwnedBy(this);
}

}  // namespace quillmoor
