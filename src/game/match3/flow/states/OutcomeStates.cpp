/*
 * Decides how a level ends, on settled boards and not at once. When the limit is reached, a
 * routine waits for the board to rest, then two handlers take turns for as long as a tile has an
 * action pending, and the result is the win state or a loss event. The win state waits for the
 * HUD's panel to close and lets two stable boards pass before it announces the win. These steps
 * are chained through OnNextStableBoard, which keeps one handler per state.
 */
#include "game/match3/flow/states/OutcomeStates.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {
namespace {

/// Makes `step` the one thing that the state does on the next stable board, and asks for one.
template <class State>
void OnNextStableBoard(State* state, void (State::*step)()) {
  // Without this, the earlier steps would stay registered and run again on each later stable
  // board.
  Match3Logic::OnStableBoard.RemoveAll(state);
  Match3Logic::OnStableBoard.Add(state, step);
  Match3Manager::Instance()->logic->Unsettle();
}

}  // namespace

ENGINE_DESCRIBE(LoseConditionReached) {}
ENGINE_DESCRIBE(LoseGameState) {}
ENGINE_DESCRIBE(WinGameState) {}

void LoseConditionReached::Enter(const ValueMap&) {
  Log::Info("[Match3BoardGameLogic] LoseConditionReached!!!!");
  _myOwner->StartRoutine(WaitStableBoardAndTryWin());
}

Routine LoseConditionReached::WaitStableBoardAndTryWin() {
  Log::Info("[Match3BoardGameLogic] WaitStableBoardAndTryWin 1!!!!");
  _myOwner->Unsettle();
  co_await NextFrame();
  Log::Info("[Match3BoardGameLogic] WaitStableBoardAndTryWin 2!!!!");
  const Ref<BoardShuffleController> shuffle = Match3Manager::Instance()->boardShuffleController;
  // Both must hold at the same moment: a stable board that is being reshuffled does not count as
  // settled.
  co_await Until(
      [this, shuffle] { return !shuffle->isBoardReshuffling && _myOwner->IsBoardStable(); });
  Log::Info("[Match3BoardGameLogic] WaitStableBoardAndTryWin 3!!!!");
  TryWinByPendingAction();
}

void LoseConditionReached::TryWinByPendingAction() {
  Log::Info("[Match3BoardGameLogic] TryWinByPendingAction");
  Match3Logic::OnStableBoard.RemoveAll(this);
  if (_myOwner->hasEnteredWinGameState) return;  // The last cascade has won meanwhile.

  // Goals that are met win here on the last board alone; on an earlier one the loss is announced
  // all the same.
  if (CheckAnyTilePendingAction()) {
    OnNextStableBoard(this, &LoseConditionReached::TryCheckStableBoardToWin);
  } else if (_myOwner->IsOnLastBoard() && Match3Manager::Instance()->WinConditions()->Check()) {
    ChangeState(_myOwner->winGameState);
  } else {
    Match3Logic::OnLoseGame();
  }
}

// While an action is pending, two stable boards pass between one look at the tiles and the next:
// the one that leads here and the one asked for here.
void LoseConditionReached::TryCheckStableBoardToWin() {
  Log::Info("[Match3BoardGameLogic] TryCheckStableBoardToWin");
  OnNextStableBoard(this, &LoseConditionReached::TryWinByPendingAction);
}

bool LoseConditionReached::CheckAnyTilePendingAction() {
  const bool isPending =
      std::ranges::any_of(Match3Manager::Instance()->gameBoard()->GetAllTilesInBoard(),
                          [](Ref<AbstractTile> tile) { return tile->GetPendingAction(); });
  Log::Info("[Match3BoardGameLogic] CheckAnyTilePendingAction: {}", isPending ? "True" : "False");
  return isPending;
}

void LoseGameState::Enter(const ValueMap&) {
  _myOwner->isMatch3EngineGameStarted = false;
  Match3Logic::OnLoseGame();
}

void WinGameState::Enter(const ValueMap&) {
  // Raised before the event goes out, as TryWinByPendingAction reads it to drop a loss once the
  // win has begun.
  _myOwner->hasEnteredWinGameState = true;
  GameUiController::OnGoalsCompletePanelClosed.Add(this,
                                                   &WinGameState::HandleOnGoalsCompletePanelClosed);
  Match3Logic::OnTryToWinGame();
}

void WinGameState::HandleOnGoalsCompletePanelClosed() {
  // The event is static and can outlive this state, so the handler is taken off at its first use.
  GameUiController::OnGoalsCompletePanelClosed.RemoveAll(this);
  OnNextStableBoard(this, &WinGameState::FirePowerups);
}

// Sets nothing off itself. It uses up the first of the two stable boards and queues the next step.
void WinGameState::FirePowerups() {
  OnNextStableBoard(this, &WinGameState::RegisterWinOnTileActionEnd);
}

void WinGameState::RegisterWinOnTileActionEnd() {
  // Comes before the win is announced, so that a further stable board cannot register it twice.
  Match3Logic::OnStableBoard.RemoveAll(this);
  if (const auto limit = Match3Manager::Instance()->LoseCondition()) limit->WasWon();
  Match3Logic::OnWinGame();
  RefundLifeOnLevelWin();
}

// The exchange hands back the old flag and leaves it raised. If it was true, a life had been taken
// and one is given back; if it was false, no life is added.
void WinGameState::RefundLifeOnLevelWin() {
  // A level that is won before it has taken a life must not take one in its free fall either.
  if (std::exchange(_myOwner->HasConsumedLife, true))
    IMatch3GameMode::Current()->AddLives(1, _myOwner->consumedLifeOverMax);
}

}  // namespace quillmoor
