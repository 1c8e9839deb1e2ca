/*
 * Asks the player to confirm leaving a running level, holding back touches and tile switching
 * meanwhile. Both ways out go through ResumeLevel, which brings back the normal sound and lifts
 * the pause; quitting then hands over to MetaMatch3Bridge, while staying gives tile switching
 * back.
 */
#include "game/ui/screens/level/NivoraMatch3QuitPopup.h"

#include "engine/reflect/Describe.h"
#include "game/audio/AudioManager.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/match3/flow/ZRGame.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/states/FSM.h"
#include "game/ui/hud/controller/GameUiController.h"
#include "game/ui/hud/goals/ObjectivesViewer.h"
#include "game/ui/hud/input/AbstractTileSwitchInput.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

namespace {

/// The level was paused either by the settings pop-out or by the back key.
void ResumeLevel() {
  if (const auto audio = AudioManager::Instance()) audio->TransitionToNormalSnapShot();
  // Sound is restored before this check, so it returns to normal even when no match is running.
  if (!Match3Manager::IsInstanceValid()) return;
  const Ref<GameUiController> hud = ZRGame::Instance()->UI();
  const Ref<Match3Logic> logic = Match3Manager::Instance()->logic;
  // An open settings pop-out takes precedence. The state machine is reverted only from its pause
  // state, since reverting from another one would undo a step unrelated to the pause.
  if (hud->IsInGameSettingsPopoutOpen()) {
    hud->CloseInGameSettingsPopout();
  } else if (logic->IsIn(logic->pauseGameState)) {
    logic->fsm->RevertToPreviousState();
  }
}

}  // namespace

ENGINE_DESCRIBE(NivoraMatch3QuitPopup) {
  ENGINE_FIELDS(_objectivesViewer);
  ENGINE_METHODS(OnQuitClicked);
}

void NivoraMatch3QuitPopup::Init(Ref<Window> window) {
  Base::Init(window);
  _objectivesViewer->InitializeRemainingObjectives(false, false);
  BraskInputManager::Instance()->EnableTouches(false);
  // The popup passes itself as the holder of the block, and ExitButton passes the same object to
  // lift it.
  if (Match3Manager::IsInstanceValid())
    Match3Manager::Instance()->tileSwitchInput->DisableInput(this);
  if (const auto audio = AudioManager::Instance()) audio->TransitionToOutOfMovesSnapShot();
}

void NivoraMatch3QuitPopup::WindowAnimationEnded(Ref<Window> window, GUIAnimationContext context) {
  Base::WindowAnimationEnded(window, context);
  QuitPopupAnimationComplete();
}

void NivoraMatch3QuitPopup::OnQuitClicked() {
  WindowManager::Instance()->Back();
  ResumeLevel();
  BraskInputManager::Instance()->EnableTouches(true);
  // Comes after ResumeLevel, so the level has left its pause before the retry popup or the exit
  // takes over.
  MetaMatch3Bridge::ShowRetryPopupOrQuit(true);
  QuitButtonClicked();
}

void NivoraMatch3QuitPopup::ExitButton() {
  Base::ExitButton();
  ResumeLevel();
  if (Match3Manager::IsInstanceValid())
    Match3Manager::Instance()->tileSwitchInput->EnableInput(this);
}

}  // namespace quillmoor
