/*
 * Adds closing walls to the shrinking board and stages the first step at the level's start.
 * InitComponent prepares one wall action for each number of moves left, then either starts the
 * first steps at once or leaves them to the game logic until the tiles are on the board. After
 * that each move starts two routines, the inherited one for the reduction and one here that raises
 * OnWallShouldMove. Both wait on the same stored move count and compare the moves left with their
 * own list of one-time actions.
 */
#include "game/match3/legacy/compactor/TrashCompactorBoardController.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/effects/screen/FxManager.h"
#include "game/match3/flow/GameFlowLogic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/levels/lose/LoseMoves.h"
#include "game/presentation/cameras/CameraShake.h"

namespace quillmoor {

ENGINE_DESCRIBE(TrashCompactorBoardController) { ENGINE_FIELDS(cameraShake); }

namespace {

constexpr float kShakeDelay = 1.0f;
// The shake comes at 1.0 seconds, the wall at 1.5 and the reduction check at 1.6, so the wall is
// already moving when cells begin to go.
constexpr float kFirstReductionDelay = 1.6f;
constexpr float kFirstWallDelay = 1.5f;
constexpr float kFirstStepLength = 1.6f;

}  // namespace

void TrashCompactorBoardController::InitComponent() {
  DynamicBoardController::InitComponent();
  moveWallActions.clear();
  const auto manager = Match3Manager::Current();
  const auto moves = manager ? manager->LoseCondition().As<LoseMoves>() : nullptr;
  // A limit of 20 moves gives 21 entries, 0 to 20. Entry 20 serves the step at the start, before
  // any move is made. Without a limit the list stays empty and the walls never step.
  for (int turn = 0; moves && turn <= moves->startMoves; ++turn) moveWallActions.emplace_back(turn);
  if (!cameraShake) {
    if (const auto fx = FxManager::Current()) cameraShake = fx->cameraShake;
  }
  // The level's start waits for the first step of a press on its first board. A later board
  // starts after that moment, which would never come again: its press steps in as it starts.
  const auto own = GetComponentInParent<Board>(Inactive::Include);
  const auto loader = manager ? manager->gameLoader : nullptr;
  if (own && loader && !loader->boards.empty() && loader->boards.front() != own) {
    StartFirstSteps();
    return;
  }
  const auto game = ZRGame::IsInstanceValid() ? ZRGame::Instance() : nullptr;
  if (game && game->Logic)
    game->Logic->AddActionAfterTheTilesAreOnTheBoard(
        {this, &TrashCompactorBoardController::FirstWallDestruction});
}

int TrashCompactorBoardController::WallActionsDelay() const {
  // The next step due is the highest number not yet acted on, since the moves count down. With 15
  // left and step 15 done, `pending` is 14 and the result is 0.
  int pending = 0;
  for (const OneUseAction& action : moveWallActions) {
    if (!action.hasActed) pending = std::max(pending, action.turnToAct);
  }
  return RemainingMoves() - pending - 1;
}

void TrashCompactorBoardController::HandleOnNewMove(Ref<AbstractTile> first,
                                                    Ref<AbstractTile> second) {
  if (!IsActiveAndEnabled()) return;
  // The base call goes first because it stores the moves left before this move, which
  // DelayedWallActionLaunch needs for its own wait.
  DynamicBoardController::HandleOnNewMove(first, second);
  StartRoutine(DelayedWallActionLaunch(0));
}

void TrashCompactorBoardController::StartFirstSteps() {
  if (cameraShake) StartRoutine(DelayedCameraShake(kShakeDelay));
  // Delays above zero skip the wait for a move to count, as no move has been made yet. A reduction
  // happens here only if `doActionOnTurns` names the starting number of moves.
  StartRoutine(DelayedActionLaunch(kFirstReductionDelay));
  StartRoutine(DelayedWallActionLaunch(kFirstWallDelay));
}

bool TrashCompactorBoardController::FirstWallDestruction() {
  StartFirstSteps();
  // The level is held until this reports back, whether or not a wall or a reduction had anything
  // to do.
  CallAfter(this, Seconds(kFirstStepLength), [this] { FinishFirstWallDestruction(); });
  return false;
}

void TrashCompactorBoardController::FinishFirstWallDestruction() {
  const auto game = ZRGame::IsInstanceValid() ? ZRGame::Instance() : nullptr;
  if (game && game->Logic) game->Logic->FinishOneActionAfterTheTilesAreOnTheBoard();
}

Routine TrashCompactorBoardController::DelayedWallActionLaunch(float delay) {
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    co_await WaitForTheMoveToCount();
    co_await NextFrame();
  }
  const int left = RemainingMoves();
  for (OneUseAction& action : moveWallActions) {
    if (skipAction) break;
    if (action.turnToAct != left || action.hasActed) continue;
    // The event is static, so every subscribed wall hears it, whichever board raised it. The
    // entries differ in their number, so one launch raises it at most once.
    OnWallShouldMove(action.turnToAct);
    action.hasActed = true;
  }
  skipAction = false;
  co_await NextFrame();
}

Routine TrashCompactorBoardController::DelayedCameraShake(float delay) {
  if (delay > 0)
    co_await Seconds(delay);
  else
    co_await NextFrame();
  // Tested again here, since the shake may have gone during the delay.
  if (cameraShake) cameraShake->Shake(0.8f, 0.1f, Ease::OutQuad, true);
}

}  // namespace quillmoor
