/*
 * Carries a panel's choice from the button to the moment the window is gone. `Retry` and `Exit`
 * just disable the buttons and note the choice; they don't close the window, and the action waits
 * for `WindowHidden`. `WindowPreShow` clears both notes, so a choice from an earlier showing can't
 * run again.
 */
#include "game/ui/hud/win/GamePanelWindowLogic.h"

#include "engine/reflect/Describe.h"
#include "game/match3/flow/ZRGame.h"
#include "game/ui/hud/controller/GameUiController.h"

namespace quillmoor {

ENGINE_DESCRIBE(GamePanelWindowLogic) {
  ENGINE_FIELDS(hideGameUIWhenShown);
  ENGINE_METHODS(Retry, Exit);
}

void GamePanelWindowLogic::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  pendingRetry = pendingExit = false;
  if (hideGameUIWhenShown && ZRGame::IsInstanceValid()) ZRGame::Instance()->UI()->DoHideGameUI();
}

void GamePanelWindowLogic::WindowPreHide(Ref<Window> window, bool forward) {
  Base::WindowPreHide(window, forward);
  if (hideGameUIWhenShown && ZRGame::IsInstanceValid())
    ZRGame::Instance()->UI()->DoShowGameUI(true);
}

void GamePanelWindowLogic::WindowHidden(Ref<Window> window) {
  // Exit wins if both were chosen, and an action that isn't set does nothing.
  if (pendingExit) {
    DoExit();
  } else if (pendingRetry) {
    DoRetry();
  }
  Base::WindowHidden(window);
}

void GamePanelWindowLogic::Retry() {
  DisableButtons();
  pendingRetry = true;
}

void GamePanelWindowLogic::Exit() {
  DisableButtons();
  pendingExit = true;
}

void GamePanelWindowLogic::DoRetry() {
  if (retryAction) retryAction();
}

void GamePanelWindowLogic::DoExit() {
  if (exitAction) exitAction();
}

}  // namespace quillmoor
