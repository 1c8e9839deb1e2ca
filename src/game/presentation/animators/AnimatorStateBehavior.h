#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Game.h"

namespace quillmoor {

class AnimationListenerController;

/// Acts when its state is entered, updated or left, as `_executionState` chooses.
class AnimatorStateBehavior : public StateMachineBehaviour {
  ENGINE_TYPE(AnimatorStateBehavior, StateMachineBehaviour)

 public:
  /// Flags.
  enum class ExecutionState { None = 0, OnEnter = 1, OnExit = 2, OnUpdate = 4 };

  void ReportEventsFor(ExecutionState moments);

  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;

 protected:
  virtual void ExecuteAction() = 0;

  Ref<Animator> _animator;  ///< Known once the state has been entered.

 private:
  ExecutionState _executionState = ExecutionState::None;
};

/// Reports named events to the listener controller beside the animator.
class AnimatorEventPosterStateBehavior final : public AnimatorStateBehavior {
  ENGINE_TYPE(AnimatorEventPosterStateBehavior, AnimatorStateBehavior)

 protected:
  void ExecuteAction() override;

 private:
  std::vector<std::string> _animationEvents;
  Ref<AnimationListenerController> _cachedListenerController;
};

/// Sets or clears triggers and flags of its own animator.
class AnimatorTriggerController final : public AnimatorStateBehavior {
  ENGINE_TYPE(AnimatorTriggerController, AnimatorStateBehavior)

 public:
  enum class TriggerType { Trigger, BoolFlag };

  struct TriggerConfiguration {
    ENGINE_STRUCT(TriggerConfiguration)

    TriggerType triggerType = TriggerType::Trigger;
    std::string triggerName;
    bool status = false;
  };

 protected:
  void ExecuteAction() override;

 private:
  std::vector<TriggerConfiguration> _triggerConfigurations;
};

/// Destroys the animator's object once its state has played through.
class DestroyAnimationBehavior final : public StateMachineBehaviour {
  ENGINE_TYPE(DestroyAnimationBehavior, StateMachineBehaviour)

 public:
  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace quillmoor
