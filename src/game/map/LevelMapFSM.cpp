/*
 * On waking, builds the state machine and its one state, linking the state back to the machine
 * before it is set.
 */
#include "game/map/LevelMapFSM.h"

#include "engine/reflect/Describe.h"

namespace quillmoor {

ENGINE_DESCRIBE(LevelMapFSM) {}

void LevelMapFSM::Awake() {
  _stateMachine = MakeShared<StateMachine>();
  _levelMapState = MakeShared<LevelMapState>();
  _levelMapState->SetStateMachine(_stateMachine);
  _stateMachine->SetState(_levelMapState);
}

}  // namespace quillmoor
