#include "game/ui/screens/home/HomeMainWindow.h"

#include "engine/reflect/Describe.h"
#include "game/backend/apple/SignInWithAppleService.h"
#include "game/backend/popups/LoginButtons.h"
#include "game/backend/social/FacebookService.h"
#include "game/save/cloud/SocialService.h"
#include "game/save/upgrades/UpgradeService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(HomeMainWindow) {
  ENGINE_FIELDS(playButton, _saveProgressButton);
  ENGINE_METHODS(MetaButton, OptionsButton, BackButton, OnPrivoButtonPressed);
}

void HomeMainWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _hasThePlayButtonBeenPressed = false;
  if (!_saveProgressButton) return;
  _saveProgressButton->Initialize(Service::Get<SocialService>());
  StopFollowingLogins();
  if (const auto facebook = Service::Get<FacebookService>())
    facebook->OnNivoraFBLogInComplete.Add(this, &HomeMainWindow::OnLogInComplete);
  if (const auto apple = Service::Get<AbstractSignInWithAppleService>())
    apple->OnSIWAServiceLogInComplete.Add(this, &HomeMainWindow::OnLogInComplete);
}

void HomeMainWindow::OnHomeMainSettingsClosed() {
  SetCanPressMainMenuButtons(true);
  if (_saveProgressButton) _saveProgressButton->SetInteractable(true);
}

void HomeMainWindow::OnLogInComplete() {
  if (_saveProgressButton) _saveProgressButton->HideButton();
}

void HomeMainWindow::StopFollowingLogins() {
  if (const auto facebook = Service::Get<FacebookService>())
    facebook->OnNivoraFBLogInComplete.RemoveAll(this);
  if (const auto apple = Service::Get<AbstractSignInWithAppleService>())
    apple->OnSIWAServiceLogInComplete.RemoveAll(this);
}

void HomeMainWindow::MetaButton() {
  if (!_canPressPlayButton || std::exchange(_hasThePlayButtonBeenPressed, true)) return;
  OnPlayTitleToMetaMusic();
  const auto openVillage = [] {
    LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
  };
  // An older story save is brought up to date before the village loads it.
  const auto upgrades = Service::Get<UpgradeService>();
  if (upgrades && upgrades->RequiresUpgrade()) return upgrades->ExecuteUpdates(openVillage);
  openVillage();
}

void HomeMainWindow::OptionsButton() {
  if (_canPressPlayButton) WindowManager::Instance()->NavigateTo("NivoraSettingsPopup");
}

void HomeMainWindow::BackButton() {
  if (!_hasThePlayButtonBeenPressed) WindowManager::Instance()->Back();
}

void HomeMainWindow::OnPrivoButtonPressed() {
  ExternalPages::Open(ExternalPages::PrivacyCertifier());
}

}  // namespace quillmoor
