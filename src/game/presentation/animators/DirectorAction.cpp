/*
 * Runs one configured action at a chosen moment of an animator state: on entry, on exit, at a
 * normalised time or on destruction. Each callback checks onEvent and leads to DoAction, which
 * works on the animator it was given or on a receiver found by name. For timed actions,
 * delayedEventCalled prevents repeats within a pass, and delay itself moves forward while looping.
 */
#include "game/presentation/animators/DirectorAction.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/debug/logging/DebugController.h"

namespace quillmoor {

ENGINE_DESCRIBE(DirectorAction) {
  ENGINE_FIELDS(onEvent, action, receiverName, actionName, floatValue, delay, loopable,
                delayOnEnter, loopsOnEnter);
}

void DirectorAction::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
  // This must come first, as DoDelayedAction returns at once while it is false.
  canDoAction = true;
  if (onEvent == OnEvent::OnEnterState) DoDelayedAction(animator, delayOnEnter, loopsOnEnter);
  // Looping has pushed the moment on by a whole pass each time.
  while (onEvent == OnEvent::OnNormalizedTime && delay > 1) delay -= 1;
}

void DirectorAction::OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int) {
  if (onEvent != OnEvent::OnNormalizedTime) return;
  // Normalised time keeps growing across loops, so the target grows with it. A delay of 0.3 acts
  // at 0.3, is armed again for 1.3 once time has passed 1, and after acting there is armed for
  // 2.3.
  if (loopable && delayedEventCalled && state.normalizedTime > 1) {
    delayedEventCalled = false;
    delay += 1;
  }
  if (delayedEventCalled || state.normalizedTime < delay) return;
  delayedEventCalled = true;
  DoAction(animator);
}

void DirectorAction::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
  if (onEvent == OnEvent::OnExitState) DoAction(animator);
  // Lets the timed action run again after the next entry.
  delayedEventCalled = false;
  canDoAction = false;
}

void DirectorAction::OnDestroy() {
  // Without an animator, AutoMessage, SendMessageToParent and ResetTrigger end in the error log,
  // while actions that look up a receiver can still run.
  if (onEvent == OnEvent::OnDestroy) DoAction(nullptr);
}

void DirectorAction::DoDelayedAction(Ref<Animator> animator, float seconds, int loops) {
  if (!canDoAction) return;
  CallAfter(this, Seconds(seconds), [this, animator, seconds, loops] {
    DoAction(animator);
    // Each round schedules the next: 3 loops act three times, each after a full wait, and -1 is
    // passed on unchanged, so it never counts down.
    if (loops > 1 || loops == -1) DoDelayedAction(animator, seconds, loops == -1 ? -1 : loops - 1);
  });
}

void DirectorAction::DoAction(Ref<Animator> animator) const {
  if (animator && DebugController::Instance()->ShowLogs("DirectorAction")) {
    Log::Info("DO ACTION {} from {} to:{}", actionName, animator->Name(), receiverName);
  }
  using enum DirectorActionType;
  if (action == SendAnimatorParameter) return SendTrigger();
  if (action == SendAnimatorFloat) return SendFloat();
  // The enumerators brought in above hide the method of the same name, so the call needs this->.
  if (action == DirectorActionType::PlayAnim) return this->PlayAnim();
  if (action == SendMessage) return SendMessageTo();
  if (action == SendMessageWithSender) return SendMessageTo(animator);

  if (animator && action == AutoMessage) {
    animator->SendMessage(actionName);
  } else if (animator && action == SendMessageToParent) {
    animator->SendMessageUpwards(actionName);
  } else if (animator && action == ResetTrigger) {
    animator->ResetTrigger(actionName);
  } else {
    Log::Error("No action defined for this animator");
  }
}

Ref<SceneObject> DirectorAction::Receiver() const {
  return actionName.empty() ? nullptr : SceneObject::Find(receiverName);
}

void DirectorAction::SendTrigger() const {
  const Ref<SceneObject> receiver = Receiver();
  // The receiver's children are searched too, whereas PlayAnim wants the animator on the receiver
  // itself. If either is missing, nothing happens.
  const Ref<Animator> target = receiver ? receiver->GetComponentInChildren<Animator>() : nullptr;
  if (target) target->SetTrigger(actionName);
}

void DirectorAction::SendFloat() const {
  const Ref<SceneObject> receiver = Receiver();
  const Ref<Animator> target = receiver ? receiver->GetComponentInChildren<Animator>() : nullptr;
  if (target) target->SetFloat(actionName, floatValue);
}

void DirectorAction::PlayAnim() const {
  const Ref<SceneObject> receiver = Receiver();
  const Ref<Animator> target = receiver ? receiver->GetComponent<Animator>() : nullptr;
  if (target) target->Play(actionName);
}

void DirectorAction::SendMessageTo(const Value& argument) const {
  if (const Ref<SceneObject> receiver = Receiver()) receiver->SendMessage(actionName, argument);
}

}  // namespace quillmoor
