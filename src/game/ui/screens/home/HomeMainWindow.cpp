#include "game/ui/screens/home/HomeMainWindow.h"

#include "engine/reflect/Describe.h"
#include "game/startup/boot/QuillmoorConstants.h"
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
  LoadingScreen::PushLoadingScreen()->LoadScene(QuillmoorConstants::METAGAME_SCENE, false);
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
