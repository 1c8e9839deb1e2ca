#pragma once

#include "game/startup/boot/Singleton.h"
#include "game/startup/states/FSM.h"

namespace quillmoor {

/// Runs a scene that opens the age confirmation once the game is ready.
class AgeGateFSM : public Singleton<AgeGateFSM> {
  ENGINE_TYPE(AgeGateFSM, Singleton<AgeGateFSM>)

 public:
  using MenuState = FSMState;

  void InitComponent();
  void ChangeStateToMenu(const ValueMap& parameters = {}) {
    fsm->ChangeState(menuState, parameters);
  }

  Shared<MenuState> menuState = MakeShared<MenuState>();
  Ref<FSM> fsm;

 protected:
  void Awake() override;
};

}  // namespace quillmoor
