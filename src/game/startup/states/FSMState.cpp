/*
 * Ties a state's sub-machines to its own life: entering the state enables them, exiting it ends
 * their current states and disables them. A state reaches its machine through `fsm`, which
 * `AddFSMState` sets, so `ChangeState` needs the state to have been added first.
 */
#include "game/startup/states/FSMState.h"

#include "engine/reflect/Describe.h"
#include "game/startup/states/FSM.h"

namespace quillmoor {

ENGINE_DESCRIBE(FSMState) { ENGINE_FIELDS(initialState, recursiveState, finalState); }

void FSMState::Enter(const ValueMap&) {
  if (!fsm || !fsm->Holds(this))
    Log::Error("[ERROR] You must add the current state: {0}", GetType().FullName());
  EnableSubFSM();
}

void FSMState::Exit(Shared<FSMState> nextState) {
  for (const Ref<FSM>& machine : subFSMList) {
    // The sub-machine's state must exit before the reset, which clears `CurrentState` without
    // calling `Exit`.
    if (const Shared<FSMState> current = machine->CurrentState) current->Exit(nextState);
    machine->ResetFSM(false);
    machine->SetEnabled(false);
  }
}

void FSMState::MyReset(bool nextLevelReset) {
  for (const Ref<FSM>& machine : subFSMList) machine->ResetFSM(nextLevelReset);
}

void FSMState::ChangeState(Shared<FSMState> newState, const ValueMap& parameters) {
  fsm->ChangeState(std::move(newState), parameters);
}

Ref<FSM> FSMState::CreateSubFSM(Ref<Component> subOwner) {
  return subFSMList.emplace_back(FSM::CreateFSM(subOwner));
}

void FSMState::EnableSubFSM() {
  for (const Ref<FSM>& machine : subFSMList) machine->SetEnabled(true);
}

}  // namespace quillmoor
