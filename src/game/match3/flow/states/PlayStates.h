#pragma once

#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

/// Starts a board, and passes straight on to playing.
class StartGameState : public EngineState {
  ENGINE_TYPE(StartGameState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;

 private:
  static void SetupLoseCondition();
};

/// The player has the board. Entered again after each pause and each continue.
class PlayingGameState : public EngineState {
  ENGINE_TYPE(PlayingGameState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
  void Exit(Shared<FSMState> nextState) override;

 private:
  void HandleBackKey();
  void HandleOnQuitPopupShown();

  bool _isQuitPopupAnimating = false;
};

/// Stops game time and the board.
class PauseGameState : public EngineState {
  ENGINE_TYPE(PauseGameState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
  void Exit(Shared<FSMState> nextState) override;
  void OnDestroy() override;

 private:
  static void SetBoardEnabledState(bool isEnabled);

  float _currentTimeScale = 1;  ///< From before the pause.
};

}  // namespace quillmoor
