/*
 * Runs play from the first board to a win or a loss, mostly by answering engine events. Each board
 * goes round a loop: start, hand over input, end, hide, clean, load the next, show it, start
 * again. Actions queued by others can hold the loop after a start and after a board's end. A win
 * moves the flow to its ending state, while a loss is first checked against a power-up that may
 * still fire.
 */
#include "engine/reflect/Describe.h"
#include "game/match3/config/difficulty/DifficultyConfigs.h"
#include "game/match3/config/difficulty/DynamicDifficultyController.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/matching/swap/BoardAnimations.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/specials/character/CharacterConfigData.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/windows/input/InputManager.h"

namespace quillmoor {
namespace {

constexpr float kBoardChangeDuration = 1;  ///< Of going out, and again of coming in.

Ref<Match3Logic> Engine() { return Match3Manager::Instance()->logic; }

}  // namespace

ENGINE_DESCRIBE(InGameState) {}

void InGameState::Init() {
  // Must come first: it sets _myOwner, which Follow and the handlers use. Subscribing here rather
  // than in Enter has the handlers in place before Enter asks the engine to start.
  Base::Init();
  Follow(Match3Logic::OnStartGame,
         [this](int board) { Defer([this, board] { StartGame(board); }); });
  Follow(BoardAnimations::OnUserPerformedNewMove, [this] { CountMove(); });
  Follow(Match3Logic::OnEndBoard, [this] { _myOwner->StartRoutine(EndBoard()); });
  Follow(Match3Logic::OnCurrentBoardCleaned,
         [this](int board) { Defer([this, board] { BoardCleaned(board); }); });
  Follow(Match3Logic::OnNextBoardLoaded, [this](int board) { NextBoardLoaded(board); });
  Follow(Match3Logic::OnWinGame, [this] { _myOwner->ChangeStateEndingGame(); });
  Follow(Match3Logic::OnLoseGame, [this] { _myOwner->StartRoutine(LoseConditionReached()); });
}

void InGameState::Enter(const ValueMap&) { Engine()->ChangeStateToStartGame(); }

void InGameState::StartGame(int boardNumber) {
  // Runs only when the AfterStartGame actions for this board have finished, so the player cannot
  // move while one of them still holds the flow.
  const auto handOver = [this] { Match3Manager::Instance()->tileSwitchInput->EnableInput(this); };
  _myOwner->RunActions(ActionMoments::AfterStartGame, handOver, boardNumber);
}

void InGameState::CountMove() {
  if (_onMovesMadeDelegateFired) return;
  const Ref<DynamicDifficultyController> difficulty =
      GameManager::Instance()->dynamicDifficultyController;
  // The first move is what makes the round count as a retry and uses up the life; leaving before
  // it costs neither. The count is not reset between boards.
  if (_movesMade++ == 0) {
    difficulty->AddLevelRetryAndCheckTimeSpanCounter();
    difficulty->SetDifficultyConfiguration();
    difficulty->UpdateLastTimePlayed();
    _myOwner->LifeConsumed = true;
  }
  // With a minimum of 3, moves 1 and 2 return here, move 3 raises the event, and later moves stop
  // at the flag above. With a minimum of 1 the first move does both jobs.
  if (_movesMade < Match3Manager::Instance()->colorWeightConfig->MinMovesMadePerLevel) return;
  _onMovesMadeDelegateFired = true;
  difficulty->IncrementDynamicDifficultyAttempts();
  OnMinMovesMade();
}

Routine InGameState::EndBoard() {
  co_await Until([] { return Engine()->IsBoardStable(); });
  // This lock outlasts the routine: ShowNextBoard removes it once the next board has come in, so
  // input stays blocked through cleaning and loading.
  InputManager::Instance()->AddLockContext(InputManagerLockContext::Transition);
  Engine()->ChangeStateToHideBoard(0, kBoardChangeDuration);
  // Matches the duration given to the hiding, so the board is cleaned only after it has had its
  // time to go out.
  co_await Seconds(kBoardChangeDuration);
  Engine()->ChangeStateToCleanBoard();
}

void InGameState::BoardCleaned(int boardNumber) {
  _myOwner->RunActions(
      ActionMoments::AfterEndBoard, [] { Engine()->ChangeStateToLoadNextBoard(); }, boardNumber);
}

void InGameState::NextBoardLoaded(int boardNumber) {
  _myOwner->CenterPerspectiveCamera();
  if (_myOwner->ShouldShowObjectivePanel(boardNumber))
    Defer([] { Engine()->ChangeStateToShowObjective(); });
  if (_myOwner->ShouldShowGameUINow(boardNumber))
    Defer([] { ZRGame::Instance()->UI()->DoShowGameUI(false); });
  _myOwner->StartRoutine(ShowNextBoard());
}

Routine InGameState::ShowNextBoard() {
  Engine()->ChangeStateToShowBoard(0, kBoardChangeDuration);
  // On the first board InitGameState holds the tiles' appearance until the goals are gone. Later
  // boards do not wait for that.
  Match3Manager::Instance()->BoardRenderer()->SetHasToWaitToDoAppearEffect(false);
  co_await Seconds(kBoardChangeDuration);
  InputManager::Instance()->RemoveLockContext(InputManagerLockContext::Transition);
  Engine()->ChangeStateToStartGame();
}

Routine InGameState::LoseConditionReached() {
  co_await EndOfFrame();
  const Ref<CharacterSystem> character = GameManager::Instance()->characterSystem;
  // A power-up that triggers itself may still turn the loss into a win, so the loss waits while
  // one is ready or active. Without a selected character, or with one fired by hand, the wait ends
  // at once.
  co_await While([character] {
    const bool firesByItself =
        character->selectedCharacter && character->selectedCharacter->isPowerupAutoTriggered;
    return firesByItself && (character->IsPowerUpReadyToFire() || character->isPowerUpActive);
  });
  // Checked after the wait, because the level may have been won in the meantime.
  if (!Engine()->hasEnteredWinGameState) _myOwner->RunLoseActions();
}

}  // namespace quillmoor
