/*
 * Moves a purchase flow between steps on its state machine; a dialog's late answer pops the step
 * only while it is still current.
 */
#include "game/store/StoreFlowState.h"

namespace quillmoor {

void StoreFlowState::Become(Shared<State> next) const {
  if (_stateMachine) _stateMachine->SetState(std::move(next));
}

void StoreFlowState::Finish() const {
  if (_stateMachine) _stateMachine->PopState();
}

Action<> StoreFlowState::PopIfCurrent() {
  return [self = SharedFrom(this), machine = _stateMachine] {
    if (machine && machine->GetState() == self) machine->PopState();
  };
}

}  // namespace quillmoor
