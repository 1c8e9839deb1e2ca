/*
 * Runs the engine inside a level as a state machine, and turns events from tiles, goals and limits
 * into state changes. InitComponents builds the states and starts listening; FollowConditions
 * links the win and lose checks, and BeginBoardPlay lets a win take effect. A win on the last
 * board goes to the win state, while on an earlier one EndBoard waits for the board to settle and
 * then announces its end. Matches are scored and destroyed by a delayed routine, and the first
 * tile destroyed after the start costs a life.
 */
#include "game/match3/flow/Match3Logic.h"

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/board/score/ScoreSystem.h"
#include "game/match3/effects/replace/ReplaceTileDestroyEffect.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/Match3TurnDirector.h"
#include "game/match3/flow/states/ApplyBoostsState.h"
#include "game/match3/flow/states/BoardStates.h"
#include "game/match3/flow/states/FreeFallState.h"
#include "game/match3/flow/states/LevelInputLock.h"
#include "game/match3/flow/states/OutcomeStates.h"
#include "game/match3/flow/states/PlayStates.h"
#include "game/match3/flow/turns/MatchDestruction.h"
#include "game/match3/levels/goals/AbstractWinCondition.h"
#include "game/match3/levels/lose/AbstractLoseCondition.h"
#include "game/match3/matching/Match.h"
#include "game/match3/matching/MatchesFinder.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/specials/character/CharacterSystem.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/startup/boot/GameManager.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(Match3Logic) {}

void Match3Logic::InitComponents() {
  CreateStates();
  OnStartGame.Add(this, &Match3Logic::HandleOnFirstStartGame);
  // Movement and spawning both bear on whether the board is at rest, so each of these events asks
  // for a new check.
  AbstractTile::OnTileMovingChanged.Add(this, &Match3Logic::TryCheckStableBoard);
  TileSpawnerBehavior::OnSpawnedTile.Add(this, &Match3Logic::TryCheckStableBoard);
}

void Match3Logic::CreateStates() {
  fsm = FSM::CreateFSM(this);
  fsm->fsmName = "Match3 Engine FSM";
  fsm->AddFSMState({
      loadLevelState = MakeShared<LoadLevelState>(),
      zoomBackgroundState = MakeShared<ZoomBackgroundState>(),
      showObjectiveState = MakeShared<ShowObjectiveState>(),
      applyBoostsState = MakeShared<ApplyBoostsState>(),
      startGameState = MakeShared<StartGameState>(),
      playingGameState = MakeShared<PlayingGameState>(),
      loseConditionReached = MakeShared<LoseConditionReached>(),
      pauseGameState = MakeShared<PauseGameState>(),
      winGameState = MakeShared<WinGameState>(),
      loseGameState = MakeShared<LoseGameState>(),
      showBoardState = MakeShared<ShowBoardState>(),
      freeFallState = MakeShared<FreeFallState>(),
      hideBoardState = MakeShared<HideBoardState>(),
      cleanBoardState = MakeShared<CleanBoardState>(),
      loadNextBoardState = MakeShared<LoadNextBoardState>(),
  });
  // This state is optional: it is made only if a maker was supplied before this runs.
  if (makeWinStreakBoostsState)
    fsm->AddFSMState(applyWinStreakEventBoostsState = makeWinStreakBoostsState());
}

void Match3Logic::OnDestroy() {
  if (fsm.IsReadable()) {
    // The cast means that every state added to this machine must be an EngineState.
    for (const Shared<FSMState>& state : fsm->GetStates()) state.As<EngineState>()->Retire();
  }
  // An engine that was never initialised, or that goes down with the application, leaves the input
  // lock alone.
  if (isMatch3EngineInitialized && !Application::IsQuitting()) LevelInputLock::Release();
  OnMatch3LogicDestroyed();
}

// Takes itself off the event, so that later starts do not subscribe the life charge again.
void Match3Logic::HandleOnFirstStartGame() {
  OnStartGame.Remove(this, &Match3Logic::HandleOnFirstStartGame);
  Match3TurnDirector::OnAnyTileDestroyed.Add(this, &Match3Logic::ConsumeLifeOnAnyTileDestroyed);
}

void Match3Logic::ConsumeLifeOnAnyTileDestroyed() {
  Match3TurnDirector::OnAnyTileDestroyed.Remove(this, &Match3Logic::ConsumeLifeOnAnyTileDestroyed);
  if (std::exchange(HasConsumedLife, true)) return;
  const auto mode = IMatch3GameMode::Current();
  // Must be read before the life is taken: with 6 lives and a maximum of 5 this is true, but after
  // the charge 5 > 5 would be false.
  consumedLifeOverMax = mode->numLives() > mode->maxLives();
  mode->ConsumeLife();
  GameManager::Instance()->SaveGame();
}

void Match3Logic::DestroyLastFoundMatches(float delay) { StartRoutine(DestroyMatches(delay)); }

Routine Match3Logic::DestroyMatches(float delay) {
  co_await Seconds(delay);
  // A long frame or a pause lets several of these fall due together; a wave must count only once.
  if (std::exchange(_lastDestructionFrame, Time::FrameCount()) == Time::FrameCount()) co_return;

  // The list is copied and its validity read before anything is destroyed, so the loops do not
  // depend on what destruction does to the finder.
  const std::vector<Shared<Match>> matches = matchesFinder->lastFoundAllMatchesCollection;
  const bool hasTiles = matchesFinder->lastFoundMatches->ValidMatch();
  // Every match is scored before the first one is destroyed here.
  for (const Shared<Match>& match : matches) MatchDestruction::Score(*match);
  for (const Shared<Match>& match : matches) MatchDestruction::Destroy(match);
  if (!hasTiles) co_return;
  OnDestroyLastFoundMatches();
  // The argument counts from zero: a multiplier of 1 passes 0.
  OnPlayMultiplierSound(Match3Manager::Instance()->scoreSystem->Multiplier - 1);
  TryCheckStableBoard();
}

void Match3Logic::ChangeStateToShowBoard(float delayedTime, float durationTime) {
  fsm->ChangeState(showBoardState, BoardTiming{delayedTime, durationTime}.ToParameters());
}

void Match3Logic::ChangeStateToHideBoard(float delayedTime, float durationTime) {
  fsm->ChangeState(hideBoardState, BoardTiming{delayedTime, durationTime}.ToParameters());
}

void Match3Logic::ChangeStateToApplyBoosts(const ValueMap& parameters) {
  fsm->ChangeState(applyBoostsState, parameters);
}

void Match3Logic::ChangeStateToGamePausedMatch3() {
  if (!WindowManager::Instance()->GetActiveWindow("NivoraStorePopup"))
    fsm->ChangeState(pauseGameState);
}

void Match3Logic::ChangeStateToLoseGame() {
  fsm->ChangeState(loseGameState);
  OnLoseGameImmediate();
}

void Match3Logic::ChangeStateToWinGame() {
  if (HasUserQuit) return;
  fsm->ChangeState(winGameState);
  OnWinGameImmediate();
}

bool Match3Logic::IsFreeFall() const {
  // The state is null until CreateStates has run, which reads as no free fall.
  return freeFallState && freeFallState.As<FreeFallState>()->IsFreeFall();
}

void Match3Logic::StopFreeFall() { freeFallState.As<FreeFallState>()->StopFreefall(); }

bool Match3Logic::IsOnLastBoard() const {
  // Positions count from zero: of three boards the last is at 2, and 2 + 1 equals 3.
  return Match3Manager::Instance()->ActiveBoard()->levelPosition + 1 == std::ssize(multiLevels);
}

void Match3Logic::FollowConditions() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  if (const auto limit = manager->LoseCondition())
    limit->OnLoseChecked.Add(this, &Match3Logic::OnLoseChecked);
  if (const auto goals = manager->WinConditions())
    goals->OnWinChecked.Add(this, &Match3Logic::OnWinChecked);
}

void Match3Logic::LeaveConditions() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  if (const auto limit = manager->LoseCondition()) limit->OnLoseChecked.RemoveAll(this);
  if (const auto goals = manager->WinConditions()) goals->OnWinChecked.RemoveAll(this);
}

void Match3Logic::OnWinChecked() {
  // A win found before the board is in play is remembered, and BeginBoardPlay takes it up later.
  if (!isBoardInPlay) {
    _isWinWaitingForPlay = true;
    return;
  }
  Match3Manager::Instance()->tileSwitchInput->DisableInput(this);
  if (IsOnLastBoard()) return ChangeStateToWinGame();
  OnObjectivesCompleted();
  StartRoutine(EndBoard());
}

void Match3Logic::BeginBoardPlay() {
  // The flag must be set first, or the repeated OnWinChecked would put the win off again.
  isBoardInPlay = true;
  if (std::exchange(_isWinWaitingForPlay, false)) OnWinChecked();
}

void Match3Logic::OnLoseChecked() {
  // Once the win state has been entered, a late lose check cannot overturn it.
  if (!hasEnteredWinGameState) ChangeStateToLoseConditionReached();
}

// Waits for a stable board, asking for a fresh check after each further second of waiting, and
// then for a ready or active power-up to finish. The started flag is cleared before OnEndBoard, so
// listeners already find the game stopped.
Routine Match3Logic::EndBoard() {
  constexpr float kRecheckInterval = 1;
  float waited = 0;
  while (!_isBoardStable) {
    co_await NextFrame();
    waited += Time::DeltaTime();
    if (waited < kRecheckInterval || _isBoardStable) continue;
    waited = 0;
    TryCheckStableBoard();
  }
  const Ref<CharacterSystem> character = GameManager::Instance()->characterSystem;
  co_await While(
      [character] { return character->IsPowerUpReadyToFire() || character->isPowerUpActive; });
  isMatch3EngineGameStarted = false;
  OnEndBoard();
}

// Waits for the end of the frame, so that a last-match effect launched during it is counted. If
// one has launched, nothing more is done here; otherwise the win state is requested.
void Match3Logic::CheckLastMatchEffectLaunched() {
  CallAfter(this, EndOfFrame(), [this] {
    const auto lastMatch = FindComponent<LastMatchEffectController>();
    if (!lastMatch || !lastMatch->Launched()) ChangeStateToWinGame();
  });
}

bool Match3Logic::IsBoardPieceEmpty(int row, int column) const {
  // A cell that a shrinking board has taken away holds no piece.
  const auto piece = Match3Manager::Instance()->gameBoard()->Item(row, column);
  // The null test comes first, so a missing piece counts as empty.
  return !piece || piece->IsEmpty();
}

}  // namespace quillmoor
