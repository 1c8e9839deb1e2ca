/*
 * Runs a stack of states in which only the top one is updated. Each change calls the states' own
 * hooks first and raises the machine's events last, so listeners see the finished stack unless a
 * hook or an earlier listener changed it again.
 */
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

void StateMachine::SetState(Shared<State> state, bool wipeStateStack) {
  if (wipeStateStack) {
    // Exits run from the top down over a copy, because an `Exit` that changes the stack would
    // invalidate the iterators.
    const std::vector<Shared<State>> leaving = _stateStack;
    for (auto each = leaving.rbegin(); each != leaving.rend(); ++each) (*each)->Exit();
    _stateStack.clear();
  } else if (GetState()) {
    ExitAndRemove(GetState());
  }
  PushState(state);
  StateSet(state);
}

void StateMachine::PushState(Shared<State> state) {
  state->SetStateMachine(this);
  // This must precede the push, after which `GetState` would return the new state.
  if (const Shared<State> top = GetState()) top->Disable();
  _stateStack.push_back(state);
  InitState(state);
  state->Enter();
  StateChanged(state);
  StatePushed(state);
}

void StateMachine::PopState() {
  const Shared<State> popped = GetState();
  if (!popped) return;
  ExitAndRemove(popped);
  const Shared<State> top = GetState();
  if (top) top->Enable();
  StateChanged(top);
  StatePopped(popped, top);
}

void StateMachine::Update(float delta) {
  if (const Shared<State> top = GetState()) top->Update(delta);
}

void StateMachine::ExitAndRemove(Shared<State> state) {
  state->Exit();
  // `Exit` may itself have changed the stack.
  const auto found = std::find(_stateStack.rbegin(), _stateStack.rend(), state);
  // Converts the reverse iterator to a forward one: for B in [A, B], `std::next(found).base()`
  // points at B itself.
  if (found != _stateStack.rend()) _stateStack.erase(std::next(found).base());
}

Shared<State> StateMachine::FindExact(const std::type_info& type) const {
  for (const Shared<State>& state : _stateStack) {
    const State& candidate = *state;
    // `typeid` on the reference gives the object's dynamic class, so a class derived from the
    // wanted one does not match.
    if (typeid(candidate) == type) return state;
  }
  return nullptr;
}

}  // namespace quillmoor
