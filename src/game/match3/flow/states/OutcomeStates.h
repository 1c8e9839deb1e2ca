#pragma once

#include "game/match3/flow/states/EngineState.h"

namespace quillmoor {

/// The moves or the time have run out. The loss is confirmed only once the board has settled and
/// its tiles have nothing left to do, since that may still meet the goals.
class LoseConditionReached : public EngineState {
  ENGINE_TYPE(LoseConditionReached, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
  void Exit(Shared<FSMState>) override { Match3Logic::OnLoseConditionReachedSolved(); }

 private:
  Routine WaitStableBoardAndTryWin();
  void TryWinByPendingAction();
  void TryCheckStableBoardToWin();
  static bool CheckAnyTilePendingAction();
};

/// The loss is final.
QUILLMOOR_MATCH3_STATE(LoseGameState)

/// Every goal is met. The win counts two stable boards after the HUD has celebrated it.
class WinGameState : public EngineState {
  ENGINE_TYPE(WinGameState, FSMState)

 public:
  void Enter(const ValueMap& parameters) override;
  void Exit(Shared<FSMState>) override { Match3Logic::OnStableBoard.RemoveAll(this); }

 private:
  void HandleOnGoalsCompletePanelClosed();
  void FirePowerups();
  void RegisterWinOnTileActionEnd();
  void RefundLifeOnLevelWin();
};

}  // namespace quillmoor
