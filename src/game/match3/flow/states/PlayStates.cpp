/*
 * Takes a board from its start into play, and in and out of pause. The start state raises its
 * events, arranges the limit and hands over at once to the playing state, which opens the input.
 * While playing, the back key pauses the game and brings up the quit popup. The pause stops the
 * time scale and disables tiles and spawners, and leaving it undoes both;
 * isMatch3EngineGameStarted follows along on the shared owner.
 */
#include "game/match3/flow/states/PlayStates.h"

#include "engine/reflect/Describe.h"
#include "game/match3/board/Board.h"
#include "game/match3/board/GameBoard.h"
#include "game/match3/board/loading/AbstractMatch3Loader.h"
#include "game/match3/board/pieces/Match3BoardPiece.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/match3/flow/states/LevelInputLock.h"
#include "game/match3/levels/lose/LoseTime.h"
#include "game/match3/matching/moves/HintsController.h"
#include "game/match3/matching/spawning/TileSpawnerBehavior.h"
#include "game/match3/tiles/AbstractTile.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/screens/level/NivoraMatch3QuitPopup.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(StartGameState) {}
ENGINE_DESCRIBE(PlayingGameState) {}
ENGINE_DESCRIBE(PauseGameState) {}

void StartGameState::Enter(const ValueMap&) {
  const int boardPosition = Match3Manager::Instance()->ActiveBoard()->levelPosition;
  Match3Logic::OnReadyToStartGame(boardPosition);
  Match3Logic::OnStartGame(boardPosition);
  _myOwner->TryCheckStableBoard();
  SetupLoseCondition();
  _myOwner->isMatch3EngineGameStarted = true;
  _myOwner->ChangeStateToPlaying();
  _myOwner->BeginBoardPlay();
}

// A level without a limit needs no setup. A timed limit has its clock started here, so it does not
// run before the board starts.
void StartGameState::SetupLoseCondition() {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  const Ref<AbstractLoseCondition> limit = manager->LoseCondition();
  if (!limit) return;
  if (const Ref<LoseTime> clock = limit.As<LoseTime>()) clock->running = true;

  const Ref<Board> board = manager->ActiveBoard();
  if (board == manager->gameLoader->boards.front()) {
    // The first board's limit is the whole level's, so it must outlive that board.
    limit->transform->SetParent(board->transform->Parent());
  } else if (const Ref<AbstractLoseCondition> own = board->loseCondition(); own && own != limit) {
    // A later board's own limit is switched off when another is in force, so that two do not count
    // side by side.
    own->sceneObject->SetActive(false);
  }
}

void PlayingGameState::Enter(const ValueMap&) {
  // Registered under _myOwner and not under this state, so Exit has to release it with the same
  // key.
  InputManager::Instance()->RegisterAndroidBackButtonCallback(
      _myOwner, Bind(this, &PlayingGameState::HandleBackKey));
  Match3Manager::Instance()->tileSwitchInput->EnableInput(this);
  LevelInputLock::Release();
  Match3Logic::OnPlayingGame();
}

void PlayingGameState::Exit(Shared<FSMState>) {
  InputManager::Instance()->ReleaseAndroidBackButtonCallback(_myOwner);
}

void PlayingGameState::HandleBackKey() {
  const Ref<GameUiController> hud = ZRGame::Instance()->UI();
  // Cancelling a selected boost uses up the key press, and no popup follows.
  if (hud->isBoostSelected()) return hud->DeactivateSelectedBoost();
  // A second press during the animation would add the handler again and ask for the popup twice.
  if (_isQuitPopupAnimating || _myOwner->HasUserQuit) return;

  if (_myOwner->IsPlaying()) _myOwner->ChangeStateToGamePausedMatch3();
  _isQuitPopupAnimating = true;
  // Added before the navigation starts, so that the end of the animation cannot be missed.
  NivoraMatch3QuitPopup::QuitPopupAnimationComplete.Add(this,
                                                        &PlayingGameState::HandleOnQuitPopupShown);
  WindowManager::Instance()->NavigateTo("NivoraMatch3QuitPopup");
}

// The pause leaves the playing state before the popup has appeared. The handler therefore stays
// registered across Exit and is taken off here.
void PlayingGameState::HandleOnQuitPopupShown() {
  NivoraMatch3QuitPopup::QuitPopupAnimationComplete.RemoveAll(this);
  _isQuitPopupAnimating = false;
}

void PauseGameState::Enter(const ValueMap&) {
  const Ref<Match3Manager> manager = Match3Manager::Instance();
  SetBoardEnabledState(false);
  // Saved before it is set to zero, so that a game running at 1.5 returns to 1.5 and not to 1.
  _currentTimeScale = Time::Scale();
  Time::SetScale(0);
  manager->hintsController->StopHintTiles(this);
  manager->tileSwitchInput->DisableInput(this);  // Until the playing state is entered again.
  _myOwner->isMatch3EngineGameStarted = false;
  Match3Logic::OnPauseGame(true);
}

void PauseGameState::Exit(Shared<FSMState>) {
  Time::SetScale(_currentTimeScale);
  SetBoardEnabledState(true);
  _myOwner->isMatch3EngineGameStarted = true;
  Match3Manager::Instance()->hintsController->ShowHint(this);
  Match3Logic::OnPauseGame(false);
}

// The time scale is global: a state destroyed during a pause would otherwise leave the whole game
// standing still. If no pause was ever entered, this writes the initial 1.
void PauseGameState::OnDestroy() { Time::SetScale(_currentTimeScale); }

// Tile and spawner are looked up separately, as a cell without a tile can still have a spawner
// that must stop.
void PauseGameState::SetBoardEnabledState(bool isEnabled) {
  for (const Ref<Match3BoardPiece>& piece :
       Match3Manager::Instance()->gameBoard()->GetAllPiecesInBoard()) {
    if (const Ref<AbstractTile> tile = piece->Tile()) tile->SetEnabled(isEnabled);
    if (const auto spawner = piece->GetComponent<TileSpawnerBehavior>())
      spawner->SetEnabled(isEnabled);
  }
}

}  // namespace quillmoor
