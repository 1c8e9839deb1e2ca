/*
 * Runs an endless routine that waits a random time and then sets a trigger. Start launches it when
 * autoInit is on; otherwise Initialize has to be called.
 */
#include "game/presentation/animators/RandomTriggerSender.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"

namespace quillmoor {

ENGINE_DESCRIBE(RandomTriggerSender) {
  ENGINE_FIELDS(randomTime, triggerName, MyAnimator, autoInit);
}

void RandomTriggerSender::Start() {
  if (autoInit) Initialize(MyAnimator);
}

void RandomTriggerSender::Initialize(Ref<Animator> animator) {
  MyAnimator = animator;
  StartRoutine(SendTriggers());
}

Routine RandomTriggerSender::SendTriggers() {
  while (true) {
    co_await Seconds(Random::Cosmetic().Range(randomTime.x, randomTime.y));
    // Tested after each wait, so the loop outlives a missing animator and uses one assigned later.
    if (MyAnimator) MyAnimator->SetTrigger(triggerName);
  }
}

}  // namespace quillmoor
