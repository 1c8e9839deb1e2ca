/*
 * Keeps a list of states, at most one of them current, and hands the engine's callbacks to that
 * one. States are added first, which ties them to the machine; `Start` then enters an initial one,
 * and later switches go through `ChangeState`. `ResetFSM` bypasses that path, which is how it gets
 * out of a final state.
 */
#include "game/startup/states/FSM.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(FSM) {
  type.FullName("BraskGames.StatesMachine.FSM");
  ENGINE_FIELDS(fsmName);
}

Ref<FSM> FSM::CreateFSM(Ref<Component> owner) {
  const Ref<FSM> machine = owner->AddComponent<FSM>();
  machine->Owner = owner;
  return machine;
}

void FSM::AddFSMState(Shared<FSMState> existingState) {
  // Both links are set before `Init`, so `Init` can use them. The state joins the list only
  // afterwards, so `Holds` is still false for it during `Init`.
  existingState->owner = Owner;
  existingState->fsm = this;
  existingState->Init();
  states.push_back(std::move(existingState));
}

void FSM::AddFSMState(std::initializer_list<Shared<FSMState>> existingStates) {
  for (const Shared<FSMState>& state : existingStates) AddFSMState(state);
}

void FSM::ChangeState(Shared<FSMState> NewState, const ValueMap& parameters) {
  const Shared<FSMState> leaving = CurrentState;
  if (leaving && (leaving->finalState || (NewState == leaving && !leaving->recursiveState))) return;
  if (!Holds(NewState.get())) {
    Log::Error("{} isn't containe in the current FSM: {} add it before changing state",
               NewState ? NewState->GetType().FullName() : "", Name());
  }
  timeInCurrentState = 0;
  PreviousState = leaving;
  // `IsSubState` reads `CurrentState`, so this must come before the assignment below. Changing to
  // a state held by one of the current state's sub-machines does not exit the current state.
  if (leaving && !IsSubState(NewState)) leaving->Exit(NewState);
  CurrentState = NewState;
  if (NewState) NewState->Enter(parameters);
  // `Enter` may have changed the state again; the event tells how things stand now.
  OnStateChange(PreviousState, CurrentState);
  NextStateVolatile = NewState;
}

void FSM::RevertToPreviousState() {
  // After a change from A to B, this enters A and makes B the previous state, so a second call
  // returns to B.
  if (PreviousState) ChangeState(PreviousState);
}

void FSM::ResetFSM(bool nextLevelReset) {
  PreviousState = CurrentState = NextStateVolatile = nullptr;
  timeInCurrentState = 0;
  for (const Shared<FSMState>& state : states) state->MyReset(nextLevelReset);
}

int FSM::GetCurrentStateIndex() const { return IndexOf(CurrentState.get()); }

Shared<FSMState> FSM::GetStateFromIndex(int index) const {
  if (index >= std::ssize(states)) {
    Log::Error("_index : {} out of range for this state machine with: {} states in: {}", index,
               states.size(), Name());
  }
  // `at` throws for an index outside the list, including a negative one, which the check above
  // does not log.
  return states.at(index);
}

bool FSM::IsSubState(const Shared<FSMState>& newState) const {
  return CurrentState && std::ranges::any_of(CurrentState->subFSMList, [&](Ref<FSM> machine) {
           return machine->Holds(newState.get());
         });
}

int FSM::IndexOf(const FSMState* state) const {
  for (int index = 0; index < std::ssize(states); ++index) {
    if (states[index].get() == state) return index;
  }
  return -1;
}

void FSM::Start() {
  // Among several flagged states the one added first wins; with none flagged, the machine starts
  // without a state.
  const auto first = std::ranges::find_if(states, [](auto& state) { return state->initialState; });
  if (first != states.end()) ChangeState(*first);
}

void FSM::Update() {
  // The local copy keeps the state alive while its own `Update` switches the machine to another.
  if (const Shared<FSMState> state = CurrentState) state->Update();
  NextStateVolatile = nullptr;
  timeInCurrentState += Time::FixedDeltaTime();
}

void FSM::FixedUpdate() {
  if (const Shared<FSMState> state = CurrentState) state->FixedUpdate();
  NextStateVolatile = nullptr;
}

void FSM::LateUpdate() {
  if (const Shared<FSMState> state = CurrentState) state->LateUpdate();
}

void FSM::OnDestroy() {
  if (const Shared<FSMState> state = CurrentState) state->OnDestroy();
}

}  // namespace quillmoor
