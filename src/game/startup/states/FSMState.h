#pragma once

#include "game/Game.h"

namespace quillmoor {

/// A state of an `FSM`. Overrides of `Enter`, `Exit` and `MyReset` call the base's, which look
/// after the state's sub-machines.
class FSMState : public Object {
  ENGINE_TYPE(FSMState, Object)

 public:
  virtual void Enter(const ValueMap& parameters);
  /// Once, when the state is added to its machine.
  virtual void Init() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  /// Only for the state that is current when the machine is destroyed.
  virtual void OnDestroy() {}
  virtual void Exit(Shared<FSMState> nextState);
  virtual void MyReset(bool nextLevelReset);

  void ChangeState(Shared<FSMState> newState, const ValueMap& parameters = {});
  /// Adds a machine that runs only while this state is current.
  Ref<FSM> CreateSubFSM(Ref<Component> subOwner);
  void EnableSubFSM();

  Ref<Component> owner;
  Ref<FSM> fsm;
  std::vector<Ref<FSM>> subFSMList;
  bool initialState = false;    ///< The machine starts in the first state that has this.
  bool recursiveState = false;  ///< A change to it while it is current exits and enters again.
  bool finalState = false;      ///< Only `ResetFSM` leaves it.
};

}  // namespace quillmoor
