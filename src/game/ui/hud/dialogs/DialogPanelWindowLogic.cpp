/*
 * Opens the yes-or-no dialog and carries out its answers, using the context stored in the window's
 * configuration to choose the action. Open puts the context and parameters there, and the button
 * methods read them back. Most of the work is done around the call that closes the dialog, but
 * opening an address is kept in _pendingAction until WindowHidden. The one-button dialog at the
 * end follows the same pattern with a single context to check.
 */
#include "game/ui/hud/dialogs/DialogPanelWindowLogic.h"

#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/flow/Match3Manager.h"
#include "game/meta/world/launch/MetaMatch3Bridge.h"
#include "game/startup/states/FSM.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "game/ui/windows/input/BraskInputManager.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/widgets/OpenUrlHandler.h"

namespace quillmoor {

namespace {

// A missing window or configuration gives None, which the switches below send to their default
// branch.
WindowContext ContextOf(Ref<Window> window) {
  return window && window->windowViewConfiguration ? window->windowViewConfiguration->Context
                                                   : WindowContext::None;
}

}  // namespace

ENGINE_DESCRIBE(DialogPanelWindowLogic) {
  ENGINE_METHODS(YesButtonAction, NoButtonAction, RetryLevel, QuitLevel);
}

void DialogPanelWindowLogic::ToggleQuitQuestion() {
  const Ref<WindowManager> windows = WindowManager::Instance();
  const Ref<PopupWindow> popup = windows->currentPopup;
  if (!popup) {
    windows->NavigateTo(std::string(kWindowId),
                        WindowViewConfiguration::WithList({}, WindowContext::Dialog_QuitApp));
    return;
  }
  const auto configuration = popup->windowViewConfiguration;
  // The id alone is not enough, because the same window asks other questions: a dialog open with
  // Dialog_QuitLevel has this id too and must stay.
  if (popup->windowId == kWindowId && configuration &&
      configuration->Context == WindowContext::Dialog_QuitApp) {
    windows->ClosePopup(std::string(kWindowId));
  }
}

void DialogPanelWindowLogic::Open(WindowContext context, ValueList parameters) {
  WindowManager::Instance()->NavigateTo(
      kWindowId, WindowViewConfiguration::WithList(std::move(parameters), context));
}

void DialogPanelWindowLogic::Init(Ref<Window> window) {
  Base::Init(window);
  // Drops an action left over from an earlier showing, so it cannot run when this one is hidden.
  _pendingAction = nullptr;
}

void DialogPanelWindowLogic::YesButtonAction() {
  // Read before the window is closed, since the switch after Back still depends on it.
  const WindowContext context = ContextOf(window);
  if (context == WindowContext::Dialog_ExitApp) {
    // The address is copied into the action, which then needs nothing from the configuration. It
    // is stored before Back, as WindowHidden is what picks it up.
    const auto address = window->windowViewConfiguration->At(0).As<std::string>();
    if (!address.empty()) _pendingAction = [address] { OpenUrlHandler::Open(address); };
  }
  // Closed first, so that it is not a window opened below that gets closed.
  WindowManager::Instance()->Back(true);
  switch (context) {
    case WindowContext::Dialog_QuitLevel:
      QuitLevel();
      break;
    case WindowContext::Dialog_NoPossibleMatchedFound:
    case WindowContext::Dialog_RetryLevel:
      RetryLevel();
      break;
    case WindowContext::Dialog_QuitApp:
      Application::Quit();
      break;
    default:
      break;
  }
  OnYesButtonClicked(window->windowId);
}

void DialogPanelWindowLogic::NoButtonAction() {
  switch (ContextOf(window)) {
    case WindowContext::Dialog_QuitLevel:
    case WindowContext::Dialog_RetryLevel:
      // Puts the level's state machine back to the state before the question and lets touches
      // through again. Either manager may be gone, so each is checked.
      if (Match3Manager::IsInstanceValid())
        Match3Manager::Instance()->logic->fsm->RevertToPreviousState();
      if (BraskInputManager::IsInstanceValid()) BraskInputManager::Instance()->EnableTouches(true);
      break;
    case WindowContext::Dialog_NoPossibleMatchedFound:
      QuitLevel();
      break;
    default:
      break;
  }
  WindowManager::Instance()->Back(true);
  OnNoButtonClicked(window->windowId);
}

void DialogPanelWindowLogic::RetryLevel() { MetaMatch3Bridge::ShowRetryPopupOrQuit(false); }

void DialogPanelWindowLogic::QuitLevel() { KelvaneUtils::ReturnToFrontEnd(); }

void DialogPanelWindowLogic::WindowHidden(Ref<Window> window) {
  // The member is emptied before the call, so the action runs once and a new one stored while it
  // runs is not lost.
  if (const Action<> action = std::exchange(_pendingAction, nullptr)) action();
  Base::WindowHidden(window);
}

ENGINE_DESCRIBE(DialogOkPanelWindowLogic) { ENGINE_METHODS(YesButtonAction); }

void DialogOkPanelWindowLogic::YesButtonAction() {
  // Checked before Back, which may change the current popup.
  if (ContextOf(WindowManager::Instance()->currentPopup) == WindowContext::Dialog_QuitApp)
    Application::Quit();
  WindowManager::Instance()->Back(true);
}

ENGINE_DESCRIBE(GenericInfoWindowLogic) {}

}  // namespace quillmoor
