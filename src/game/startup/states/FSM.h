#pragma once

#include "game/Game.h"
#include "game/startup/states/FSMState.h"

namespace quillmoor {

/// A state machine as a component: it passes the engine's updates on to its current state.
class FSM : public Component {
  ENGINE_TYPE(FSM, Component)

 public:
  using FSMState = quillmoor::FSMState;

  /// Adds a machine to the owner's object.
  static Ref<FSM> CreateFSM(Ref<Component> owner);

  /// Gives the state its owner and machine, then calls its `Init`.
  void AddFSMState(Shared<FSMState> existingState);
  void AddFSMState(std::initializer_list<Shared<FSMState>> existingStates);

  /// Exits the current state, enters the new one and raises `OnStateChange`. Ignored for the
  /// current state unless that is recursive, and while a final state is current.
  void ChangeState(Shared<FSMState> NewState, const ValueMap& parameters = {});
  void RevertToPreviousState();
  /// Leaves the machine without a state. Calls no `Exit` and raises nothing.
  void ResetFSM(bool nextLevelReset);

  Shared<FSMState> GetCurrentState() const { return CurrentState; }
  Shared<FSMState> GetPreviousState() const { return PreviousState; }
  bool HasState() const { return CurrentState != nullptr; }
  float GetTimeInCurrentState() const { return timeInCurrentState; }
  const std::vector<Shared<FSMState>>& GetStates() const { return states; }
  /// -1 when there is no current state.
  int GetCurrentStateIndex() const;
  Shared<FSMState> GetStateFromIndex(int index) const;
  /// True from a change until the machine's next update or fixed step has ended.
  bool IsGoingToChangeStateAtFrame() const { return NextStateVolatile != nullptr; }
  /// Whether a sub-machine of the current state holds the state.
  bool IsSubState(const Shared<FSMState>& newState) const;
  bool Holds(const FSMState* state) const { return IndexOf(state) >= 0; }

  Ref<Component> Owner;
  std::string fsmName = "Finite state machine";
  /// The previous and the current state.
  Event<Shared<FSMState>, Shared<FSMState>> OnStateChange;
  Shared<FSMState> initialState;  ///< The owner's note; the states' own flags decide.
  Shared<FSMState> CurrentState;
  Shared<FSMState> PreviousState;
  Shared<FSMState> NextStateVolatile;
  float timeInCurrentState = 0;  ///< One fixed step for each frame, however long the frames were.

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  int IndexOf(const FSMState* state) const;

  std::vector<Shared<FSMState>> states;
};

}  // namespace quillmoor
