#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/startup/states/StateMachine.h"

namespace quillmoor {

/// The level map's one state.
class LevelMapState : public State {};

/// The level map scene's state machine, which holds the map in its one state.
class LevelMapFSM : public Singleton<LevelMapFSM> {
  ENGINE_TYPE(LevelMapFSM, Singleton<LevelMapFSM>)

 public:
  Shared<StateMachine> stateMachine() const { return _stateMachine; }

 protected:
  void Awake() override;

 private:
  Shared<StateMachine> _stateMachine;
  Shared<LevelMapState> _levelMapState;
};

}  // namespace quillmoor
