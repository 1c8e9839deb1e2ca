/*
 * Supplies behaviours that act when an animator state is entered, updated or left. The base class
 * stores the animator on entry and filters each moment through the _executionState flags before
 * calling the subclass's ExecuteAction. That either posts named events to a listener controller or
 * changes animator parameters. DestroyAnimationBehavior stands apart from this path and acts on
 * entry alone.
 */
#include "game/presentation/animators/AnimatorStateBehavior.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/presentation/animators/AnimationListenerController.h"

namespace quillmoor {

using TriggerConfiguration = AnimatorTriggerController::TriggerConfiguration;

ENGINE_DESCRIBE(AnimatorStateBehavior) { ENGINE_FIELDS(_executionState); }
ENGINE_DESCRIBE(AnimatorEventPosterStateBehavior) { ENGINE_FIELDS(_animationEvents); }
ENGINE_DESCRIBE(TriggerConfiguration) { ENGINE_FIELDS(triggerType, triggerName, status); }
ENGINE_DESCRIBE(AnimatorTriggerController) { ENGINE_FIELDS(_triggerConfigurations); }
ENGINE_DESCRIBE(DestroyAnimationBehavior) {}

void AnimatorStateBehavior::ReportEventsFor(ExecutionState moments) {
  // Flags combine by bits: OnEnter with OnExit is 3, and 3 & 4 is 0, so such a behaviour skips
  // updates. The animator test also protects ExecuteAction, whose overrides use _animator
  // unchecked.
  if (_animator && (int(moments) & int(_executionState))) ExecuteAction();
}

void AnimatorStateBehavior::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo&, int) {
  _animator = animator;
  ReportEventsFor(ExecutionState::OnEnter);
}

void AnimatorStateBehavior::OnStateUpdate(Ref<Animator>, const AnimatorStateInfo&, int) {
  ReportEventsFor(ExecutionState::OnUpdate);
}

void AnimatorStateBehavior::OnStateExit(Ref<Animator>, const AnimatorStateInfo&, int) {
  ReportEventsFor(ExecutionState::OnExit);
}

void AnimatorEventPosterStateBehavior::ExecuteAction() {
  // A controller that was found is kept; while there is none, the search is repeated at each
  // action.
  if (!_cachedListenerController) {
    _cachedListenerController = _animator->GetComponent<AnimationListenerController>();
  }
  for (const std::string& eventName : _animationEvents) {
    if (!_cachedListenerController || eventName.empty()) continue;
    _cachedListenerController->ReportAnimationEvent(eventName);
  }
}

void AnimatorTriggerController::ExecuteAction() {
  for (const auto& [triggerType, triggerName, status] : _triggerConfigurations) {
    // A flag takes status as its value, while for a trigger status chooses between setting and
    // resetting.
    if (triggerType == TriggerType::BoolFlag) {
      _animator->SetBool(triggerName, status);
    } else if (status) {
      _animator->SetTrigger(triggerName);
    } else {
      _animator->ResetTrigger(triggerName);
    }
  }
}

void DestroyAnimationBehavior::OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state,
                                            int) {
  Destroy(animator->sceneObject, state.length);
}

}  // namespace quillmoor
