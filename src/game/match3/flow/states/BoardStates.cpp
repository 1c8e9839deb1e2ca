/*
 * Carries out the board stages of the match-3 state machine. `LoadLevelState` waits for the
 * loader, then either sets up the boards and the logic or returns the player to the front end.
 * `CleanBoardState` detaches a finished board's conditions and spawners from the shared
 * `Match3Logic`, and `LoadNextBoardState` attaches those of the following board. The remaining
 * states pass their call on as `Match3Logic` events, with the delay and duration unpacked from the
 * parameters for showing and hiding.
 */
#include "game/match3/flow/states/BoardStates.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/config/BlackBoard.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/states/LevelInputLock.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/shuffle/BoardShuffleController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/render/Match3BoardRenderer.h"
#include "game/match3/render/tiles/AbstractTileRenderer.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/loading/LoadingScreen.h"

namespace quillmoor {

ENGINE_DESCRIBE(LoadLevelState) {}
ENGINE_DESCRIBE(ShowBoardState) {}
ENGINE_DESCRIBE(HideBoardState) {}
ENGINE_DESCRIBE(ZoomBackgroundState) {}
ENGINE_DESCRIBE(ShowObjectiveState) {}
ENGINE_DESCRIBE(CleanBoardState) {}
ENGINE_DESCRIBE(LoadNextBoardState) {}

BoardTiming BoardTiming::From(const ValueMap& parameters) {
  return {parameters.GetOr("delayedTime").As<float>(),
          parameters.GetOr("durationTime").As<float>()};
}

// The keys must match those that `From` reads, or the times are lost on the way between states.
ValueMap BoardTiming::ToParameters() const {
  return {{"delayedTime", delayedTime}, {"durationTime", durationTime}};
}

void LoadLevelState::Enter(const ValueMap&) {
  _myOwner->hasEnteredWinGameState = false;
  _myOwner->isBoardInPlay = false;
  // Not awaited: `Enter` returns while the level is still loading, and `OnLevelLoaded` tells when
  // it is ready.
  LoadLevel();
}

Task<> LoadLevelState::LoadLevel() {
  // The value is static, so one from the previous level would otherwise carry over.
  AbstractTileRenderer::maxAppearTime = 0;
  try {
    co_await Match3Manager::Instance()->gameLoader->LoadLevelFromBlackboardAsync();
    // The owner may have been destroyed during the wait. An exception from the set-up is caught
    // below as well and also abandons the level.
    if (_myOwner) SetUpLevel();
  } catch (const std::exception& error) {
    if (!_myOwner) co_return;  // The scene was left while it loaded.
    Log::Error("The level could not be loaded: {}", error.what());
    AbandonLevel();
  }
}

void LoadLevelState::SetUpLevel() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  Match3Logic::OnLevelPreLoaded();
  manager->gameLoader->InitializeAllAvailableBoards();
  // `Match3Logic::CheckStableBoard` idles from frame to frame until this is set.
  _myOwner->matchesFinder = MakeShared<MatchesFinder>();
  _myOwner->FollowConditions();
  _myOwner->isMatch3EngineInitialized = true;
  manager->boardShuffleController->LoadBoard();
  manager->tileSwitchInput->DisableInput(this);
  // Input is locked before `OnLevelLoaded` is raised, so its handlers already find it locked.
  LevelInputLock::Take();
  Match3Logic::OnLevelLoaded();
}

void LoadLevelState::AbandonLevel() {
  BlackBoard::isLoadingLevel = false;
  // The boosts chosen for this level must not carry over into another one.
  BlackBoard::Instance()->selectedBoosts.clear();
  LevelInputLock::Release();
  if (const Ref<LoadingScreen> screen = LoadingScreen::GetActiveLoadingScreen())
    screen->AbandonLevel();
  KelvaneUtils::ReturnToFrontEnd();
}

void ShowBoardState::Enter(const ValueMap& parameters) {
  const auto [delay, duration] = BoardTiming::From(parameters);
  Match3Logic::OnShowBoard(delay, duration);
}

void HideBoardState::Enter(const ValueMap& parameters) {
  const auto [delay, duration] = BoardTiming::From(parameters);
  Match3Logic::OnHideBoard(delay, duration);
}

void ZoomBackgroundState::Enter(const ValueMap&) { Match3Logic::OnZoomBackground(); }
void ShowObjectiveState::Enter(const ValueMap&) { Match3Logic::OnShowObjectivePanel(); }

void CleanBoardState::Enter(const ValueMap&) {
  constexpr int kParkingDistance = 15;
  const Ref<Board> board = Match3Manager::Instance()->ActiveBoard();
  // Each board gets a parking place of its own: position 0 goes to 15, position 1 to 30, position
  // 2 to 45.
  board->transform->SetLocalPosition({kParkingDistance * (board->levelPosition + 1), 0, 0});
  board->ReleaseBoardCamera();
  // From here on, a change in a tile's movement no longer makes the logic check for a stable
  // board.
  AbstractTile::OnTileMovingChanged.Remove(_myOwner, &Match3Logic::TryCheckStableBoard);
  _myOwner->LeaveConditions();
  _myOwner->isBoardInPlay = false;
  // The logic and the board each keep a list of spawners, so both have to be emptied.
  _myOwner->tileSpawners.clear();
  board->tileSpawners.clear();
  Match3Logic::OnCurrentBoardCleaned(board->levelPosition);
}

void LoadNextBoardState::Enter(const ValueMap&) {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<Board> board = manager->gameLoader->GetNextLevel();
  manager->gameLoader->SetCurrentBoard(board, false);
  CollectSpawners(board);
  // A check left over from the previous board could otherwise declare this one stable. Stopping it
  // also clears the flag that would keep `TryCheckStableBoard` from starting a new one.
  _myOwner->StopCheckStableBoard();
  Log::Info("Load Level from DoLoadNextBoard");
  board->Initialize();
  board->LockBoardCamera();
  Match3BoardRenderer::LaunchEventBordersNeedRecalculation();
  _myOwner->FollowConditions();
  _myOwner->matchesFinder = MakeShared<MatchesFinder>();
  manager->boardShuffleController->ResetShuffle();
  Match3Logic::OnNextBoardLoaded(board->levelPosition);
}

void LoadNextBoardState::CollectSpawners(Ref<Board> board) {
  board->tileSpawners.clear();
  for (const Ref<Match3BoardPiece>& piece : board->GetComponentsInChildren<Match3BoardPiece>()) {
    // Set for each piece, with or without a spawner, so a stale flag is corrected both ways.
    piece->SetIsTileSpawner(bool(piece->GetComponent<TileSpawnerBehavior>()));
    if (piece->IsTileSpawner()) board->tileSpawners.push_back(piece);
  }
  // Assigned after the loop, when the board's list is complete.
  _myOwner->tileSpawners = board->tileSpawners;
}

}  // namespace quillmoor
