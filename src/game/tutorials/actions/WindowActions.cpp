/*
 * Runs the tutorial steps that open windows, close popups, hold back interface parts, show or hide
 * the meta HUD and switch input. A controller casts its record, reaches the shared services or
 * managers and calls OnComplete when its work is done; a missing service is skipped so the
 * tutorial goes on. Opening a window and closing popups stretch over time, the first through an
 * awaited task and the second through the window manager's back event. The rest write their
 * settings and complete inside Run.
 */
#include "game/tutorials/actions/WindowActions.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/events/EventSystem.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/IHideable.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameService.h"
#include "game/startup/boot/Service.h"
#include "game/store/piggybank/PiggyBankPopup.h"
#include "game/store/piggybank/PiggyBankService.h"
#include "game/tutorials/core/TutorialLookups.h"
#include "game/ui/screens/ScreenOperations.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/screens/meta/MetaGameMainWindowLogic.h"
#include "game/ui/screens/popups/IPopupProvider.h"
#include "game/ui/screens/popups/PopupService.h"
#include "game/ui/windows/input/InputManager.h"
#include "game/ui/windows/tophud/TopHudController.h"
#include "game/ui/windows/widgets/IconButtonService.h"
#include "game/ui/windows/window/Window.h"
#include "game/ui/windows/window/WindowLogic.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

ENGINE_DESCRIBE(WindowConfiguratorProvider) {}
ENGINE_DESCRIBE(PiggyBankInfoPopupWindowConfiguratorProvider) {}
ENGINE_DESCRIBE(NavigateToWindowTutorialActionData) {
  ENGINE_FIELDS(windowId, awaitConfiguration, windowConfiguratorProvider);
  QUILLMOOR_RUN_BY(NavigateToWindowTutorialActionController);
}
ENGINE_DESCRIBE(ClosePopupsTutorialActionData) {
  ENGINE_FIELDS(WindowIdToRemainOpen);
  QUILLMOOR_RUN_BY(ClosePopupsTutorialActionController);
}
ENGINE_DESCRIBE(PauseWindowElementsTutorialActionData) {
  ENGINE_FIELDS(pauseAllPopups, pauseAllIcons, pauseBottomHudMovement, pauseTopHudMovement,
                pauseQuestInitialization, popupAllIcons);
  QUILLMOOR_RUN_BY(PauseWindowElementsTutorialActionController);
}
ENGINE_DESCRIBE(ShowOrHideMetaHudTutorialActionData) {
  ENGINE_FIELDS(shouldShow, affectTopHud, objectGroupsToHide, objectGroupsToIgnore);
  QUILLMOOR_RUN_BY(ShowOrHideMetaHudTutorialActionController);
}
ENGINE_DESCRIBE(InputSwitchTutorialActionData) {
  ENGINE_FIELDS(enableEngineUIInput, enableBraskInput, enableAndroidBackButton);
  QUILLMOOR_RUN_BY(InputSwitchTutorialActionController);
}
ENGINE_DESCRIBE(NavigateToWindowTutorialActionController) {}
ENGINE_DESCRIBE(ClosePopupsTutorialActionController) {}
ENGINE_DESCRIBE(PauseWindowElementsTutorialActionController) {}
ENGINE_DESCRIBE(ShowOrHideMetaHudTutorialActionController) {}
ENGINE_DESCRIBE(InputSwitchTutorialActionController) {}

namespace {

// Gives the meta screen's logic just when it belongs to the current window. Null comes back
// without a window manager, without a current window, or when another kind of window is current,
// so callers must check.
Ref<MetaGameMainWindowLogic> MetaScreen() {
  const auto windows = TutorialLookups::Windows();
  if (!windows || !windows->currentWindow) return nullptr;
  return windows->currentWindow->windowLogic.As<MetaGameMainWindowLogic>();
}

}  // namespace

Shared<IWindowConfigurator> PiggyBankInfoPopupWindowConfiguratorProvider::GetWindowConfigurator()
    const {
  return MakeShared<PiggyBankInfoScreenController>(Service::Get<PiggyBankService>(),
                                                   Service::Get<LocalizationService>());
}

void NavigateToWindowTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<NavigateToWindowTutorialActionData>();
  // Unlike the other steps here, this one aborts the tutorial without a record: with no window id
  // there is nothing to open.
  if (!data) return OnAbortTutorial();
  // The task is not awaited; Open reports the end of the step itself through OnComplete.
  Open(data);
}

Task<> NavigateToWindowTutorialActionController::Open(
    Shared<NavigateToWindowTutorialActionData> data) {
  // One configurator serves both halves: it supplies the configuration before the window opens and
  // fills the window afterwards, so it must live across the await.
  const Shared<IWindowConfigurator> configurator =
      data->windowConfiguratorProvider ? data->windowConfiguratorProvider->GetWindowConfigurator()
                                       : nullptr;
  const Shared<WindowViewConfiguration> configuration =
      configurator ? configurator->GetWindowConfiguration() : MakeShared<WindowViewConfiguration>();
  const OpenScreenAsyncOperation open(
      data->windowId, OpenScreenAsyncOperation::AwaitConfiguration::OnPreShow, configuration);
  const Ref<Window> window = co_await open.AsTask();
  if (configurator && window) configurator->InitializeWindow(window);
  OnComplete();
}

void ClosePopupsTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  _data = actionData.As<ClosePopupsTutorialActionData>();
  _windowManager = TutorialLookups::Windows();
  if (!_windowManager || !_data) return OnComplete();
  // Listening starts before the first close, so a back event raised during that close is not
  // missed.
  _windowManager->OnBack.Add(this, &ClosePopupsTutorialActionController::OnBack);
  TryClose();
}

// Closes one popup and returns, leaving OnBack to call again for the next. With popup C current, B
// under it and B listed, the first call closes C; on the back event B is current and listed, so
// the step ends. The search stops at the first listed popup and does not look beneath it.
void ClosePopupsTutorialActionController::TryClose() {
  const Ref<PopupWindow> popup = _windowManager ? _windowManager->currentPopup : nullptr;
  const bool keep = popup && std::ranges::find(_data->WindowIdToRemainOpen, popup->windowId) !=
                                 _data->WindowIdToRemainOpen.end();
  if (popup && !keep) return _windowManager->ClosePopup(popup->windowId);
  // Unsubscribes before completing, or a later back event would run TryClose again and could
  // complete the step twice.
  CleanUp();
  OnComplete();
}

void ClosePopupsTutorialActionController::OnBack(WindowManager::BackResult, const std::string&,
                                                 const std::string&) {
  TryClose();
}

void ClosePopupsTutorialActionController::CleanUp() {
  if (_windowManager) _windowManager->OnBack.RemoveAll(this);
}

void PauseWindowElementsTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<PauseWindowElementsTutorialActionData>();
  if (!data) return OnComplete();
  if (const auto popups = Service::Get<PopupService>()) {
    // Set before the held-back popups are asked for, so that call sees the new state.
    popups->pauseAllPopUps = data->pauseAllPopups;
    // What was asked for while they were held back comes now.
    popups->DisplayHeldBackPopups();
  }
  const Ref<MetaGameMainWindowLogic> meta = MetaScreen();
  if (meta) {
    // The setting says pause while SetActive says run, hence the negation: pauseBottomHudMovement
    // true gives SetActive(false).
    meta->SetActive(!data->pauseBottomHudMovement);
    meta->pauseTopHudMovement = data->pauseTopHudMovement;
  }
  if (const auto icons = Service::Get<IconButtonService>()) {
    icons->puaseIconButtonService = data->pauseAllIcons;
    if (data->popupAllIcons && meta)
      icons->DisplayIconButtons(meta, PopupLocation::AfterMatch3Game);
  }
  // The quest state is touched just for Pause (true) or Resume (false). NoChanges leaves it alone,
  // which the plain flags above cannot express: their false lifts the pause.
  if (data->pauseQuestInitialization !=
      PauseWindowElementsTutorialActionData::PauseAction::NoChanges) {
    if (const auto controller = TutorialLookups::MetaGame();
        controller && controller->questManager) {
      controller->questManager->SetQuestInitializationPausedState(
          data->pauseQuestInitialization ==
          PauseWindowElementsTutorialActionData::PauseAction::Pause);
    }
  }
  OnComplete();
}

void ShowOrHideMetaHudTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<ShowOrHideMetaHudTutorialActionData>();
  if (!data) return OnComplete();
  if (data->affectTopHud) {
    if (const Ref<TopHudController> hud = TopHudController::instance())
      data->shouldShow ? hud->RestoreHudForMeta() : hud->HideHudForMeta();
  }
  if (const auto groups = Service::Get<MetaGameObjectGroupManager>()) {
    // shouldShow picks the direction for the same mask, so objectGroupsToHide is also the set to
    // show again.
    groups->ExecuteActionOnGroups<IHideable>(
        data->objectGroupsToHide, data->objectGroupsToIgnore,
        [&](const Ref<IHideable>& item) { data->shouldShow ? item->Show() : item->Hide(); });
  }
  OnComplete();
}

void InputSwitchTutorialActionController::Run(Shared<TutorialActionData> actionData) {
  const auto data = actionData.As<InputSwitchTutorialActionData>();
  // The default settings turn the three inputs on, so a missing record unlocks input rather than
  // leaving the player shut out.
  const InputSwitchTutorialActionData defaults;
  const InputSwitchTutorialActionData& record = data ? *data : defaults;
  ChangeEngineUIInput(record.enableEngineUIInput);
  ChangeBraskInput(record.enableBraskInput);
  ChangeAndroidBackButton(record.enableAndroidBackButton);
  OnComplete();
}

void InputSwitchTutorialActionController::ChangeEngineUIInput(bool enabled) {
  EventSystem::SetAllEnabled(enabled);
}

// Works by lock context, so the sense is reversed: enabling removes the Tutorial context and
// disabling adds it. Without an input manager the call does nothing.
void InputSwitchTutorialActionController::ChangeBraskInput(bool enabled) {
  if (!InputManager::IsInstanceValid()) return;
  if (enabled)
    InputManager::Instance()->RemoveLockContext(InputManagerLockContext::Tutorial);
  else
    InputManager::Instance()->AddLockContext(InputManagerLockContext::Tutorial);
}

void InputSwitchTutorialActionController::ChangeAndroidBackButton(bool enabled) {
  if (!InputManager::IsInstanceValid()) return;
  if (enabled)
    InputManager::Instance()->UnlockAndroidBackButton(AndroidBackButtonLockContext::InputLock);
  else
    InputManager::Instance()->LockAndroidBackButton(AndroidBackButtonLockContext::InputLock);
}

}  // namespace quillmoor
