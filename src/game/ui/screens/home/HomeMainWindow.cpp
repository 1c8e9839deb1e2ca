#include "game/ui/screens/home/HomeMainWindow.h"

#include "engine/reflect/Describe.h"
#include "game/save/upgrades/UpgradeService.h"
#include "game/startup/boot/QuillmoorConstants.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/loading/LoadingScreen.h"
#include "game/ui/screens/settings/ExternalPages.h"
#include "game/ui/windows/manager/WindowManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(HomeMainWindow) {
  ENGINE_FIELDS(playButton);
  ENGINE_METHODS(MetaButton, OptionsButton, BackButton, OnPrivoButtonPressed);
}

void HomeMainWindow::WindowPreShow(Ref<Window> window, bool forward) {
  Base::WindowPreShow(window, forward);
  _hasThePlayButtonBeenPressed = false;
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
