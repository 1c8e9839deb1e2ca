#pragma once

#include "engine/animation/StateMachineBehaviour.h"
#include "game/Game.h"

namespace quillmoor {

enum class DirectorActionType {
  None,
  SendAnimatorParameter,
  SendMessage,
  SendScriptEvent,
  AutoMessage,
  ResetTrigger,
  PlayAnim,
  SendAnimatorFloat,
  SendMessageWithSender,
  SendMessageToParent,
};

/// Lets an animator's state set off another object, which it finds by name.
class DirectorAction final : public StateMachineBehaviour {
  ENGINE_TYPE(DirectorAction, StateMachineBehaviour)

 public:
  enum class OnEvent { OnEnterState, OnExitState, OnNormalizedTime, OnDestroy };

  OnEvent onEvent = OnEvent::OnEnterState;
  DirectorActionType action = DirectorActionType::None;
  std::string receiverName;
  std::string actionName;
  float floatValue = 0;
  float delay = 0;  ///< The normalised time that `OnNormalizedTime` acts at.
  bool loopable = false;
  float delayOnEnter = 0;
  int loopsOnEnter = 1;  ///< -1 repeats until the state is left.

  /// `animator` may be empty.
  void DoAction(Ref<Animator> animator) const;
  void DoDelayedAction(Ref<Animator> animator, float seconds, int loops);

  void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateUpdate(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> Receiver() const;
  void SendTrigger() const;
  void SendFloat() const;
  void PlayAnim() const;
  void SendMessageTo(const Value& argument = {}) const;

  bool delayedEventCalled = false;
  bool canDoAction = true;
};

}  // namespace quillmoor
