/*
 * Drives the update window as states of a state machine. The shared Enter finds the update service
 * and the home window and turns off the play button, after which each state opens the popup with
 * its own texts. The popup's answers come back through callbacks to ConfirmationPressed and
 * BackPressed, both of which pop the state.
 */
#include "game/ui/screens/update/UpdateVersionStates.h"

#include "game/services/version/AbstractVersionUpdateService.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/home/HomeMainWindow.h"
#include "game/ui/screens/localization/LocalizationService.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "game/ui/windows/window/Window.h"
#include "game/ui/windows/window/WindowViewConfiguration.h"

namespace quillmoor {

constexpr char kUpdatePopup[] = "UpdateAppPopup";

void UpdateVersionBaseState::Enter() {
  _updateService = Service::Get<AbstractVersionUpdateService>();
  // The service is fetched before this check, so it is set even when there is no window manager.
  if (!WindowManager::IsInstanceValid()) return;
  const Ref<Window> home = WindowManager::Instance()->GetActiveWindow("HomeMain");
  _homeWindow = home ? home->windowLogic.As<HomeMainWindow>() : nullptr;
  if (_homeWindow) _homeWindow->EnablePlayButton(false);
}

void UpdateVersionBaseState::ConfirmationPressed() {
  if (_updateService) _updateService->UpdateApp();
  if (_stateMachine) _stateMachine->PopState();
}

void UpdateVersionBaseState::BackPressed() {
  if (_stateMachine) _stateMachine->PopState();
}

void UpdateVersionBaseState::OpenPopup(const char* header, const char* body, bool canDecline) {
  if (!WindowManager::IsInstanceValid()) return;
  ValueMap parameters{{"header", Localized(header)},
                      {"description", Localized(body)},
                      {"OnConfirmation", Action<>(Bind(this, [this] { ConfirmationPressed(); }))}};
  if (canDecline) {
    parameters["OnDecline"] = Action<>(Bind(this, [this] { BackPressed(); }));
  } else {
    // No decline callback is passed in this case, and the popup is told not to close itself on an
    // answer.
    parameters["CloseOnAcceptOrDecline"] = false;
  }
  WindowManager::Instance()->NavigateTo(kUpdatePopup, WindowViewConfiguration::With(parameters));
}

void UpdateVersionRequiredState::Enter() {
  UpdateVersionBaseState::Enter();
  OpenPopup("update_app_required_header", "update_app_required_body", false);
}

void UpdateVersionRecommendedState::Enter() {
  // The base must run first: it finds the home window that Exit needs later.
  UpdateVersionBaseState::Enter();
  OpenPopup("update_app_recommended_header", "update_app_recommended_body", true);
}

void UpdateVersionRecommendedState::Exit() {
  // Undoes the base's Enter on the same home window; there is nothing to undo if none was active
  // at that time.
  if (_homeWindow) _homeWindow->EnablePlayButton(true);
}

}  // namespace quillmoor
